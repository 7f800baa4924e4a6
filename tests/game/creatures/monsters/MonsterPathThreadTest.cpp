#include "game/creatures/monsters/MonsterFixture.h"

#include "game/pathfinding/PathfindingEngine.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace quorvale::testing {
namespace {

class MonsterCrowd : public MonsterFixture {
protected:
    // Monsters on the columns from 2 to the last, on the rows from 2 to the last, `rowStep` rows
    // apart. They are added while the engine stands still, so their first requests overfill its
    // queue every run.
    std::vector<MonsterCreature*> AddCrowd(int lastColumn, int lastRow, int rowStep) {
        PathfindingEngine::Stop();
        std::vector<MonsterCreature*> monsters;
        for (int x = 2; x <= lastColumn; ++x) {
            for (int y = 2; y <= lastRow; y += rowStep) {
                monsters.push_back(&Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER,
                                                         {static_cast<float>(x), static_cast<float>(y)}));
            }
        }
        EXPECT_EQ(PathfindingEngine::QueuedTaskCount(), PathfindingEngine::MAX_QUEUE_SIZE);
        PathfindingEngine::Start();
        return monsters;
    }

    // Frames of 1/60 s, each once the worker has emptied its queue: however busy the machine, every
    // frame meets the same answers.
    void StepDrained(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (PathfindingEngine::QueuedTaskCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            app.Step();
        }
    }

    static bool HuntsTheHeroAt(const MonsterCreature& monster, engine::Vec2 heroCell) {
        return monster.pathToPlayer && !monster.pathToPlayer->empty() &&
               monster.pathToPlayer->back() == heroCell;
    }
};

// Hundreds of monsters ask at once while the main thread reads their paths every physics step;
// ThreadSanitizer runs this as well. Those the full queue refused ask again.
TEST_F(MonsterCrowd, MonsterPathThreadHandsHundredsOfAnswersOverWhole) {
    StartWithoutWaves();
    PlaceHero({14.0f, 26.0f});
    const std::vector<MonsterCreature*> monsters = AddCrowd(25, 24, 2);
    ASSERT_GT(monsters.size(), PathfindingEngine::MAX_QUEUE_SIZE);
    size_t longestQueue = 0;
    for (int frame = 0; frame < 60; ++frame) {
        longestQueue = std::max(longestQueue, PathfindingEngine::QueuedTaskCount());
        StepDrained(1.0f / 60.0f);
    }
    EXPECT_LE(longestQueue, PathfindingEngine::MAX_QUEUE_SIZE);
    const engine::Vec2 heroCell = hero().GetIntRoundedPosition();
    for (const MonsterCreature* monster : monsters) {
        EXPECT_TRUE(HuntsTheHeroAt(*monster, heroCell));
    }
}

TEST_F(MonsterCrowd, SixHundredMonstersAllHuntTheHeroWithinTwoSeconds) {
    StartWithoutWaves();
    PlaceHero({14.0f, 27.0f});
    const std::vector<MonsterCreature*> monsters = AddCrowd(26, 25, 1);
    ASSERT_EQ(monsters.size(), 600u);
    StepDrained(2.0f);
    const engine::Vec2 heroCell = hero().GetIntRoundedPosition();
    // Those waiting behind one that walks on are in a jam, as the rule has it.
    const auto hunting = std::count_if(monsters.begin(), monsters.end(), [&](MonsterCreature* monster) {
        return HuntsTheHeroAt(*monster, heroCell) &&
               (monster->GetMovementVelocity() != engine::Vec2() || monster->dontMove);
    });
    EXPECT_EQ(hunting, 600);
}

} // namespace
} // namespace quorvale::testing
