/*
 * Runs a chest spawner in levels whose first wave is numbered 1 or 7 and counts the listed chests
 * as each of the first two waves begins, showing that the spawner goes by the first wave played,
 * not by wave number 1.
 */
#include "game/creatures/monsters/MonsterFixture.h"

#include "game/creatures/monsters/ChestSpawnerCreature.h"

#include <algorithm>
#include <string>

namespace quorvale::testing {
namespace {

class ChestSpawnerWaves : public MonsterFixture, public ::testing::WithParamInterface<int> {
protected:
    long Chests() {
        return std::count_if(creatures().creatures.begin(), creatures().creatures.end(),
                             [](const engine::Weak<CreatureController>& listed) {
                                 return listed->serializable.id == CreatureId::CHEST;
                             });
    }
};

TEST_P(ChestSpawnerWaves, PlaceNothingInTheFirstWaveWhateverItsNumberAndAChestInTheNext) {
    const int first = GetParam();
    preset_.initialWave = first;
    Start();
    Add<ChestSpawnerCreature>(CreatureId::CHEST_SPAWNER, {12.0f, 12.0f});
    // The condition is read again after each single frame, so the count falls in the frame that
    // changes the wave number.
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == first; }, 1.5f));
    EXPECT_EQ(Chests(), 0);
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == first + 1; }, 3.0f));
    EXPECT_EQ(Chests(), 1);
}

INSTANTIATE_TEST_SUITE_P(FirstWaves, ChestSpawnerWaves, ::testing::Values(1, 7),
                         [](const auto& info) { return "Wave" + std::to_string(info.param); });

} // namespace
} // namespace quorvale::testing
