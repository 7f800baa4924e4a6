/*
 * Checks the numbers a monster is created with for a given wave, and the coins it can drop. The
 * wave is written straight into the wave manager, so no wave has to be played. Health, speed,
 * damage, cooldown and bounty are read once after creation, while the coin kinds are asked for
 * again as the wave changes. One test runs without a wave manager and expects the fixed base
 * values.
 */
#include "game/creatures/monsters/MonsterFixture.h"

#include <set>

namespace quorvale::testing {
namespace {

struct ValuesCase {
    const char* name;
    CreatureId id;
    int wave;
    float maxHealth;
    float speed;
    float damage;
    float cooldown;
    int bounty;
};

class MonsterValues : public MonsterFixture, public ::testing::WithParamInterface<ValuesCase> {};

TEST_P(MonsterValues, GrowWithTheWave) {
    const ValuesCase c = GetParam();
    Start();
    // The wave must be set before the monster is added, because its values are worked out as it is
    // made.
    waves().currentWave = c.wave;
    auto& monster = Add<MonsterCreature>(c.id, {10.0f, 10.0f});
    EXPECT_FLOAT_EQ(monster.props.maxHealth, c.maxHealth);
    EXPECT_FLOAT_EQ(monster.state.movementSpeed, c.speed);
    EXPECT_FLOAT_EQ(monster.state.attackDamage, c.damage);
    EXPECT_FLOAT_EQ(monster.state.attackCooldownInSeconds, c.cooldown);
    EXPECT_EQ(monster.props.bounty, c.bounty);
    EXPECT_TRUE(monster.props.survivalWaveBlocker);
    EXPECT_EQ(monster.props.creaturesToAttack,
              (std::vector<CreatureId>{CreatureId::PLAYER, CreatureId::DESTROYABLE_STONE}));
}

// The zombie rows follow straight lines: health is 0.45 + 0.4 per wave, speed 0.7 + 0.05 and
// bounty 75 + 25, so wave 10 gives 4.45, 1.2 and 325. Damage grows like speed but stops at 3,
// which wave 60 shows, and the cooldown falls by 0.05 per wave down to 0.7.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MonsterValues,
    ::testing::Values(
        ValuesCase{"ZombieBeforeTheFirstWave", CreatureId::ZOMBIE_MONSTER, 0, 0.45f, 0.7f, 0.7f, 1.2f, 75},
        ValuesCase{"SkeletonBeforeTheFirstWave", CreatureId::SKELETON_MONSTER, 0, 1.6f, 0.7f, 0.7f, 1.2f,
                   -25},
        ValuesCase{"ZombieWave1", CreatureId::ZOMBIE_MONSTER, 1, 0.85f, 0.75f, 0.75f, 1.15f, 100},
        ValuesCase{"ZombieWave5", CreatureId::ZOMBIE_MONSTER, 5, 2.45f, 0.95f, 0.95f, 0.95f, 200},
        ValuesCase{"SkeletonWave5", CreatureId::SKELETON_MONSTER, 5, 3.6f, 0.95f, 0.95f, 0.95f, 600},
        ValuesCase{"ZombieWave10", CreatureId::ZOMBIE_MONSTER, 10, 4.45f, 1.2f, 1.2f, 0.7f, 325},
        ValuesCase{"ZombieWave46", CreatureId::ZOMBIE_MONSTER, 46, 18.85f, 3.0f, 3.0f, 0.7f, 1225},
        ValuesCase{"ZombieWave60", CreatureId::ZOMBIE_MONSTER, 60, 24.45f, 3.7f, 3.0f, 0.7f, 1575},
        ValuesCase{"SpeedZombieWave10", CreatureId::SPEED_ZOMBIE_MONSTER, 10, 1.0f, 2.5f, 1.2f, 0.7f, 325},
        ValuesCase{"SpiderWave10", CreatureId::SPIDER_MONSTER, 10, 4.6f, 2.0f, 1.2f, 0.7f, 325}),
    [](const auto& info) { return info.param.name; });

TEST_F(MonsterFixture, WithoutWavesMonstersKeepTheirBaseValuesAndDropOnlyTheSmallestCoin) {
    StartWithoutWaves();
    ASSERT_FALSE(level().survivalModeManager);
    auto& skeleton = Add<MonsterCreature>(CreatureId::SKELETON_MONSTER, {10.0f, 10.0f});
    EXPECT_FLOAT_EQ(skeleton.props.maxHealth, 2.0f);
    EXPECT_FLOAT_EQ(skeleton.state.movementSpeed, 0.7f);
    EXPECT_EQ(skeleton.props.bounty, 100);
    EXPECT_EQ(skeleton.GeneratePossibleCoinTypes(), std::vector<CreatureId>{CreatureId::COIN_ITEM_1});
}

TEST_F(MonsterFixture, EachDifficultyLevelIsOneChanceOfACoinOfTheWavesKinds) {
    Start();
    waves().currentWave = 2;
    auto& skeleton = Add<MonsterCreature>(CreatureId::SKELETON_MONSTER, {10.0f, 10.0f});
    std::set<size_t> counts;
    // The loot is random, so it is rolled often enough for each count from 0 to 3 to turn up; a
    // fourth coin would fail the comparison.
    for (int i = 0; i < 400; ++i) {
        const std::vector<CreatureId> loot = *skeleton.GetLootItems();
        counts.insert(loot.size());
        for (CreatureId coin : loot) {
            EXPECT_EQ(coin, CreatureId::COIN_ITEM_1) << "waves 1 and 2 drop only the smallest coin";
        }
    }
    EXPECT_EQ(counts, (std::set<size_t>{0, 1, 2, 3}));

    // Pairs of a wave and the number of coin kinds it allows. Waves 5 and 30 add none to the wave
    // listed before them.
    const std::pair<int, size_t> kindsFromWave[] = {{3, 2}, {4, 3}, {5, 3},  {6, 4},
                                                    {8, 5}, {9, 6}, {11, 7}, {30, 7}};
    for (const auto& [wave, kinds] : kindsFromWave) {
        waves().currentWave = wave;
        EXPECT_EQ(skeleton.GeneratePossibleCoinTypes().size(), kinds) << "wave " << wave;
    }
    EXPECT_EQ(skeleton.GeneratePossibleCoinTypes().back(), CreatureId::COIN_ITEM_7);
}

} // namespace
} // namespace quorvale::testing
