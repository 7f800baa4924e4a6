/*
 * Loads the pathfinding with a request from each of several hundred monsters and checks that each
 * ends up with a complete path to the hero. The queue length is sampled while waiting, to show
 * that monsters do not pile up requests.
 */
#include "game/creatures/monsters/MonsterFixture.h"

#include "game/pathfinding/PathfindingEngine.h"

#include <algorithm>

namespace quorvale::testing {
namespace {

// Hundreds of monsters ask at once while the main thread reads their paths every physics step;
// ThreadSanitizer runs this as well.
TEST_F(MonsterFixture, MonsterPathThreadHandsHundredsOfAnswersOverWhole) {
    StartWithoutWaves();
    PlaceHero({14.0f, 14.0f});
    std::vector<MonsterCreature*> monsters;
    // 24 columns times 12 rows make 288 monsters.
    for (int x = 2; x < 26; x += 1) {
        for (int y = 2; y < 26; y += 2) {
            monsters.push_back(&Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER,
                                                     {static_cast<float>(x), static_cast<float>(y)}));
        }
    }
    ASSERT_GE(monsters.size(), 250u);
    size_t longestQueue = 0;
    const auto everyOneHasAPath = [&] {
        longestQueue = std::max(longestQueue, PathfindingEngine::QueuedTaskCount());
        return std::all_of(monsters.begin(), monsters.end(),
                           [](const MonsterCreature* monster) { return monster->pathToPlayer.has_value(); });
    };
    ASSERT_TRUE(StepUntilAnswered(everyOneHasAPath));
    // The condition is never true, so this just keeps the game running a little longer, and later
    // answers may replace the first paths before they are checked.
    StepUntilAnswered([] { return false; }, 30);
    EXPECT_LE(longestQueue, monsters.size()) << "at most one request per monster";
    for (const MonsterCreature* monster : monsters) {
        ASSERT_FALSE(monster->pathToPlayer->empty());
        EXPECT_EQ(monster->pathToPlayer->back(), engine::Vec2(14.0f, 14.0f));
    }
}

} // namespace
} // namespace quorvale::testing
