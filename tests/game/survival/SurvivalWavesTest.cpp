/*
 * Checks what a survival wave is made of, how it is dealt to the spawners and when the next one
 * comes. Composition and dealing are called directly as static methods, the other tests step a
 * running level until the wave counter reaches a number. A wave lasts as long as monsters are
 * alive or queued, so a level without spawners runs through its waves on time alone, which several
 * tests use to get at scores and callbacks quickly. A preset's initial wave has to be set before
 * Start.
 */
#include "game/creatures/monsters/MonsterFixture.h"

#include "game/survival/MonsterSpawnerCreature.h"
#include "game/ui/common/Loc.h"

#include <algorithm>
#include <limits>
#include <map>

namespace quorvale::testing {
namespace {

using Kinds = std::map<CreatureId, int>;

// A kind that does not occur gets no entry, not an entry of 0.
Kinds Count(const std::vector<CreatureId>& monsters) {
    Kinds kinds;
    for (CreatureId id : monsters) {
        ++kinds[id];
    }
    return kinds;
}

struct CompositionCase {
    int wave;
    int zombies;
    int speedZombies;
    int skeletons;
};

class WaveComposition : public ::testing::TestWithParam<CompositionCase> {};

TEST_P(WaveComposition, CountsEachKind) {
    const CompositionCase c = GetParam();
    Kinds expected;
    expected[CreatureId::ZOMBIE_MONSTER] = c.zombies;
    // Map equality tells a missing kind from one with count 0, so zeros must stay out of the
    // expectation, as they do in Count.
    if (c.speedZombies > 0) {
        expected[CreatureId::SPEED_ZOMBIE_MONSTER] = c.speedZombies;
    }
    if (c.skeletons > 0) {
        expected[CreatureId::SKELETON_MONSTER] = c.skeletons;
    }
    EXPECT_EQ(Count(SurvivalModeManager::WaveComposition(c.wave)), expected);
}

// The rows sit around the steps: speed zombies are absent in wave 6 and there in wave 7, and
// skeletons go from 9 in wave 27 to 10 in wave 28 and are still 10 in wave 40. Zombies are five
// times the wave number throughout.
INSTANTIATE_TEST_SUITE_P(Waves, WaveComposition,
                         ::testing::Values(CompositionCase{1, 5, 0, 0}, CompositionCase{2, 10, 0, 1},
                                           CompositionCase{4, 20, 0, 2}, CompositionCase{6, 30, 0, 2},
                                           CompositionCase{7, 35, 1, 3}, CompositionCase{10, 50, 2, 4},
                                           CompositionCase{27, 135, 8, 9}, CompositionCase{28, 140, 8, 10},
                                           CompositionCase{40, 200, 12, 10}),
                         [](const auto& info) { return "Wave" + std::to_string(info.param.wave); });

class SurvivalWavesTest : public MonsterFixture {
protected:
    // Places the spawners in a row two units apart, at x = 3, 5, 7 and so on, and returns them in
    // that order.
    std::vector<MonsterSpawnerCreature*> Spawners(int count) {
        std::vector<MonsterSpawnerCreature*> spawners;
        for (int i = 0; i < count; ++i) {
            spawners.push_back(&Add<MonsterSpawnerCreature>(CreatureId::MONSTER_SPAWNER,
                                                            {3.0f + 2.0f * static_cast<float>(i), 20.0f}));
        }
        return spawners;
    }

    // The positions in the dealt list (from 1) that each spawner received, in the spawners' order.
    static std::vector<std::vector<int>> Dealt(std::vector<MonsterSpawnerCreature*> spawners, int monsters) {
        // Keeps the caller's order for reading the queues, whatever the dealing does to the vector
        // it is handed.
        const std::vector<MonsterSpawnerCreature*> order = spawners;
        std::vector<CreatureId> ids;
        for (int i = 1; i <= monsters; ++i) {
            // The ids are plain serial numbers here, not creature kinds, so that each queued
            // record tells its place in the dealt list.
            ids.push_back(static_cast<CreatureId>(i));
        }
        SurvivalModeManager::DealMonsters(spawners, ids);
        std::vector<std::vector<int>> dealt;
        for (const MonsterSpawnerCreature* spawner : order) {
            std::vector<int>& got = dealt.emplace_back();
            for (const SerializableCreature& record : spawner->monstersQueue) {
                got.push_back(static_cast<int>(record.id));
            }
        }
        return dealt;
    }
};

TEST_F(SurvivalWavesTest, DealsBackAndForthOverTheSpawnersAtTheirCells) {
    Start();
    const std::vector<MonsterSpawnerCreature*> three = Spawners(3);
    // The direction turns after each pass: 1 2 3 go to the spawners from left to right, 4 5 6 from
    // right to left, 7 8 9 from left to right again, and 10 and 11 to the third and the second.
    EXPECT_EQ(Dealt(three, 11), (std::vector<std::vector<int>>{{1, 6, 7}, {2, 5, 8, 11}, {3, 4, 9, 10}}));
    // The second spawner stands at 3 + 2 * 1 = 5, and its queued records carry that position.
    EXPECT_EQ(three[1]->monstersQueue.front().x, 5.0f);
    EXPECT_EQ(three[1]->monstersQueue.front().y, 20.0f);

    level().Clear();
    EXPECT_EQ(Dealt(Spawners(2), 5), (std::vector<std::vector<int>>{{1, 4, 5}, {2, 3}}));
}

TEST_F(SurvivalWavesTest, WavesFollowEachOtherWithTheirTextAndABonusFromTheSecondOn) {
    Start();
    ASSERT_TRUE(level().survivalModeManager);
    EXPECT_EQ(waves().currentWave, 0);
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 1; }, 1.5f));
    EXPECT_EQ(level().score, 0) << "the first wave pays nothing";
    EXPECT_EQ(level().overlayTexts, std::vector<std::string>{Loc::Get("generic_wave") + " 1"});
    EXPECT_EQ(waves().monstersInThisWave, 0) << "a level without spawners deals nothing";

    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 3; }, 5.0f));
    // A cleared wave pays 1,000 times its number. When wave 3 starts, waves 1 and 2 have paid and
    // wave 3 has not.
    EXPECT_EQ(level().score, 1000 + 2000);
    EXPECT_EQ(level().overlayTexts.back(), Loc::Get("generic_wave") + " 3");
}

TEST_F(SurvivalWavesTest, APresetsInitialWaveNumbersTheFirstWave) {
    preset_.initialWave = 7;
    Start();
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 7; }, 1.5f));
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 8; }, 3.0f));
    // Only wave 7 has been cleared by now, which makes 7 * 1,000.
    EXPECT_EQ(level().score, 7000);
}

// Without spawners a wave passes every 2 s, each paying more: past wave 2072 the bonuses no longer
// fit an int, after about 70 minutes of play.
TEST_F(SurvivalWavesTest, ARoundWithoutSpawnersRunsPastTheLargestScoreAndStaysThere) {
    Start();
    // Long frames keep the number of steps small for more than an hour of game time.
    constexpr float kLongestFrame = 1.0f / 3.0f;
    int lastScore = 0;
    bool fell = false;
    // The bonuses up to wave 2071 add up to 2,145,556,000. The 2,072,000 of the next one would
    // pass 2,147,483,647, so the remaining waves show that the score stays put.
    while (waves().currentWave < 2200) {
        app.app.Step(30, kLongestFrame);
        // Remembers a drop at any check, because a score that wrapped round could climb again and
        // hide it by the end.
        fell = fell || level().score < lastScore;
        lastScore = level().score;
    }
    EXPECT_FALSE(fell);
    EXPECT_EQ(level().score, std::numeric_limits<int>::max());
}

TEST_F(SurvivalWavesTest, AWaveBonusBeyondTheLargestScoreStopsThere) {
    // Here one bonus alone is too large: 3,000,000 * 1,000 is 3,000,000,000. The product has to be
    // bounded, not just the sum with the old score.
    preset_.initialWave = 3000000;
    Start();
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 3000001; }, 3.5f));
    EXPECT_EQ(level().score, std::numeric_limits<int>::max());
}

TEST_F(SurvivalWavesTest, StartingAgainWhileAWaveStartsDoesNothing) {
    Start();
    app.Step();
    ASSERT_TRUE(waves().startingNextWave);
    waves().StartNextWave();
    waves().StartNextWave();
    // Long enough for the pending start to finish and too short for a regular second wave, so a
    // counter of 2 or a second text could only come from the extra calls.
    StepSeconds(1.1f);
    EXPECT_EQ(waves().currentWave, 1);
    EXPECT_EQ(level().overlayTexts.size(), 1u);
}

TEST_F(SurvivalWavesTest, AMonsterOrAFullQueueHoldsTheNextWaveBack) {
    Start();
    auto& zombie = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {20.0f, 20.0f});
    // Twice the 1.5 s within which the first wave starts when nothing holds it back.
    StepSeconds(3.0f);
    EXPECT_EQ(waves().currentWave, 0) << "a monster placed before the first wave holds it back";

    level().DeleteCreature(zombie);
    auto& spawner = Add<MonsterSpawnerCreature>(CreatureId::MONSTER_SPAWNER, {20.0f, 20.0f});
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 1; }, 1.5f));
    EXPECT_EQ(waves().monstersInThisWave, 5);
    // The five monsters of wave 1 are counted wherever they are, still queued or already released.
    // The other 2 are creatures listed besides the wave, one of them the spawner.
    EXPECT_EQ(spawner.GetQueueCount() + static_cast<int>(creatures().creatures.size()), 5 + 2);
    // An empty wave would have passed after about 2 s, so waiting 4 s shows that the monsters are
    // the reason.
    StepSeconds(4.0f);
    EXPECT_EQ(waves().currentWave, 1) << "queued and released monsters hold the second wave back";
}

TEST_F(SurvivalWavesTest, StartCallbacksRunInOrderAtEveryWaveUntilRemoved) {
    Start();
    std::vector<std::string> calls;
    // Kept in a variable because the removal below needs the same callback again.
    Callback first([&] { calls.push_back("first " + std::to_string(waves().currentWave)); });
    waves().AddOnStartWaveCallback(first);
    waves().AddOnStartWaveCallback(Callback([&] { calls.push_back("second"); }));
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 1; }, 1.5f));
    waves().RemoveOnStartWaveCallback(first);
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 2; }, 3.0f));
    // The entry "first 1" also shows that the counter already has the new wave's number when the
    // callbacks run.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second", "second"}));
}

TEST_F(SurvivalWavesTest, ASpawnerReleasesItsQueueOneAfterTheOtherAtItsCell) {
    // No wave may deal monsters of its own here, since the test counts zombies and expects exactly
    // the five it queues.
    StartWithoutWaves();
    auto& spawner = Add<MonsterSpawnerCreature>(CreatureId::MONSTER_SPAWNER, {10.2f, 9.8f});
    for (int i = 0; i < 5; ++i) {
        spawner.EnqueueMonster(Record(CreatureId::ZOMBIE_MONSTER, 10.0f, 10.0f));
    }
    std::vector<float> releasedAt;
    const auto released = [&] {
        return static_cast<int>(std::count_if(creatures().creatures.begin(), creatures().creatures.end(),
                                              [](const engine::Weak<CreatureController>& c) {
                                                  return c->serializable.id == CreatureId::ZOMBIE_MONSTER;
                                              }));
    };
    // Steps of 1/60 s for at most 25 s. The latest times allowed below add up to 0.95 + 4 * 4.85 =
    // 20.35 s, so the limit does not cut off a valid run.
    for (int frame = 0; frame < 60 * 25 && releasedAt.size() < 5; ++frame) {
        app.Step();
        // Notes one release per frame. Two zombies coming out together would be noted a frame
        // apart and fail the lower bound on the gap.
        if (released() > static_cast<int>(releasedAt.size())) {
            releasedAt.push_back(static_cast<float>(frame + 1) / 60.0f);
        }
    }
    ASSERT_EQ(releasedAt.size(), 5u);
    EXPECT_LE(releasedAt[0], 0.95f);
    for (size_t i = 1; i < releasedAt.size(); ++i) {
        const float gap = releasedAt[i] - releasedAt[i - 1];
        EXPECT_GE(gap, 2.95f) << i;
        EXPECT_LE(gap, 4.85f) << i;
    }
    EXPECT_TRUE(spawner.HasEmptyQueue());
}

TEST_F(SurvivalWavesTest, MonstersDeathsChargeTheSupermodeByTheWavesSizeAndOthersDoNot) {
    Start();
    auto& spawner = Add<MonsterSpawnerCreature>(CreatureId::MONSTER_SPAWNER, {20.0f, 20.0f});
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 1; }, 1.5f));
    // Only the queue is emptied. The wave's size stays 5 and is what the progress below is divided
    // by.
    spawner.monstersQueue.clear();
    auto& zombie = Add(CreatureId::ZOMBIE_MONSTER, {5.0f, 5.0f});
    level().OnCreatureDeath(zombie);
    // One death in a wave of five gives 2 / 5 * 0.7 = 0.28.
    EXPECT_FLOAT_EQ(hero().state.supermodeLoadingProgress, 2.0f / 5.0f * 0.7f);
    auto& stone = Add(CreatureId::DESTROYABLE_STONE, {7.0f, 5.0f});
    level().OnCreatureDeath(stone);
    EXPECT_FLOAT_EQ(hero().state.supermodeLoadingProgress, 2.0f / 5.0f * 0.7f) << "a stone is no monster";
}

} // namespace
} // namespace quorvale::testing
