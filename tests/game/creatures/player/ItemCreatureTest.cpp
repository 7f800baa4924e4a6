/*
 * Checks what happens when the hero touches coins, hearts, stones, bombs and mines. One test calls
 * OnTriggerEnter directly to control who touches and how often; the others place the item and step
 * the app, so that the engine brings about the touch. The effect is then read from the hero's
 * health or inventory, from the collected flag and from the sound that plays.
 */
#include "HeroFixture.h"

#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvale {
namespace {

using engine::Vec2;
using testing::BodiedMonster;
using testing::HeroFixture;

class ItemCreatureTest : public HeroFixture {};

TEST_F(ItemCreatureTest, ACoinTouchedTwiceInOneFrameCountsOnceAndOthersDoNotCollectIt) {
    PlayerCreature& player = StartHero();
    auto* coin = Add<CoinItem>(CreatureId::COIN_ITEM_4, kOrigin + Vec2{5.0f, 5.0f});
    auto* monster = Add<BodiedMonster>(CreatureId::ZOMBIE_MONSTER, kOrigin + Vec2{-5.0f, 0.0f});
    // A monster's touch comes first, so the flag is still clear when the hero's two touches follow
    // without a step between them.
    coin->OnTriggerEnter(*monster->defaultCollider);
    EXPECT_FALSE(coin->collected);
    coin->OnTriggerEnter(*player.defaultCollider);
    coin->OnTriggerEnter(*player.defaultCollider);
    EXPECT_TRUE(coin->collected);
    // One touch is worth 1000; counting both would give 2000.
    EXPECT_EQ(player.inventory.Coins(), 1000);
    EXPECT_TRUE(assets().coinItemAudioSource->isPlaying());
    EXPECT_TRUE(coin->flyUpDisappearAnimation->animating);
    app.Step();
    EXPECT_FALSE(coin->nonTriggerCollider) << "a flying coin collides with nothing";
    // Taken while the coin is alive, because the raw pointer may not be used once the coin has
    // gone after its flight.
    engine::Weak<CoinItem> flying(coin);
    StepSeconds(1.1f);
    EXPECT_FALSE(flying);
}

TEST_F(ItemCreatureTest, ACoinDriftsToTheHeroAndSlidesAlongAWallOnTheWay) {
    PlayerCreature& player = StartHero({14.0f, 4.0f});
    Wall(9, 7, 7);
    Wall(10, 7, 7);
    Wall(11, 7, 7);
    auto* coin = Add<CoinItem>(CreatureId::COIN_ITEM_7, {10.0f, 10.0f});
    EXPECT_FLOAT_EQ(coin->transform().localScale().x, 0.6f);
    bool crossed = false;
    // The limit of 240 frames ends the loop if the coin never arrives, and the collected check
    // below then fails.
    for (int frame = 0; frame < 240 && !coin->collected; ++frame) {
        app.Step();
        const Vec2 at = coin->rb2D->position();
        // The straight line from (10, 10) to (14, 4) passes y 7.5 at about x 11.67, only 0.17
        // right of this edge. The flag stays set if the coin's centre is ever below 7.5 while left
        // of 11.5.
        crossed = crossed || (at.y < 7.5f && at.x < 11.5f);
    }
    EXPECT_FALSE(crossed);
    EXPECT_TRUE(coin->collected);
    EXPECT_EQ(player.inventory.Coins(), 4000);
}

TEST_F(ItemCreatureTest, AHeartHealsByOneUpToTheMaximumAndIsUsedUpEvenAtFullHealth) {
    PlayerCreature& player = StartHero();
    player.props.maxHealth = 3.0f;
    player.state.health = 2.5f;
    auto* heart = Add<HeartItem>(CreatureId::HEART_ITEM, kOrigin + Vec2{0.3f, 0.0f});
    app.Step();
    app.Step();
    EXPECT_TRUE(heart->collected);
    // 2.5 plus 1 would be 3.5, so the maximum of 3 cuts the gain to a half.
    EXPECT_EQ(player.state.health, 3.0f);
    EXPECT_TRUE(player.inventory.items.empty());
    EXPECT_TRUE(assets().heartItemAudioSource->isPlaying());

    auto* second = Add<HeartItem>(CreatureId::HEART_ITEM, kOrigin + Vec2{-0.3f, 0.0f});
    app.Step();
    app.Step();
    EXPECT_TRUE(second->collected);
    EXPECT_EQ(player.state.health, 3.0f);
}

// All three counts are checked in each case, so an item booked under another id fails too. A stone
// pickup gives 3, a bomb or mine 1.
struct PickupCase {
    const char* name;
    CreatureId item;
    int stones;
    int bombs;
    int mines;
};

class Pickup : public HeroFixture, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(Pickup, FillsTheInventory) {
    PlayerCreature& player = StartHero();
    auto* item = Add<ItemCreature>(GetParam().item, kOrigin + Vec2{0.0f, 0.4f});
    EXPECT_FLOAT_EQ(item->transform().localScale().x, 0.5f);
    app.Step();
    app.Step();
    EXPECT_TRUE(item->collected);
    EXPECT_EQ(player.inventory.Count(CreatureId::DESTROYABLE_STONE_ITEM), GetParam().stones);
    EXPECT_EQ(player.inventory.Count(CreatureId::BOMB_ITEM), GetParam().bombs);
    EXPECT_EQ(player.inventory.Count(CreatureId::MINE_ITEM), GetParam().mines);
    EXPECT_TRUE(assets().collectItemAudioSource->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Items, Pickup,
                         ::testing::Values(PickupCase{"Stone", CreatureId::DESTROYABLE_STONE_ITEM, 3, 0, 0},
                                           PickupCase{"Bomb", CreatureId::BOMB_ITEM, 0, 1, 0},
                                           PickupCase{"Mine", CreatureId::MINE_ITEM, 0, 0, 1}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quorvale
