/*
 * Lets one coin of each kind drift to the hero through a frozen monster, then checks the pay, the
 * coin's steady size and that the monster was not pushed. The suite runs the same test for seven
 * coin kinds and for one id that is no coin, which must pay nothing and log a complaint. The class
 * registers the coin behaviour for ids 2, 3, 5 and 6 and for the borrowed id.
 */
#include "HeroFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace quorvale {
namespace {

using engine::Vec2;
using testing::BodiedMonster;
using testing::HeroFixture;
using testing::ScopedCreatureClass;

struct CoinCase {
    CreatureId id;
    int coins;
};

void PrintTo(const CoinCase& c, std::ostream* os) {
    *os << ToString(c.id);
}

// Every coin kind, and a coin made under an id that has no value, drifting to the hero through a
// monster that stands in its way.
class CoinValues : public HeroFixture, public ::testing::WithParamInterface<CoinCase> {
protected:
    ScopedCreatureClass coins2_{CreatureId::COIN_ITEM_2, &CreatureSpecification::Attach<CoinItem>};
    ScopedCreatureClass coins3_{CreatureId::COIN_ITEM_3, &CreatureSpecification::Attach<CoinItem>};
    ScopedCreatureClass coins5_{CreatureId::COIN_ITEM_5, &CreatureSpecification::Attach<CoinItem>};
    ScopedCreatureClass coins6_{CreatureId::COIN_ITEM_6, &CreatureSpecification::Attach<CoinItem>};
    // A monster's id is borrowed here, so that a CoinItem gets made under an id for which it knows
    // no value.
    ScopedCreatureClass noValue_{CreatureId::SPEED_ZOMBIE_MONSTER, &CreatureSpecification::Attach<CoinItem>};
};

TEST_P(CoinValues, ReachTheHeroThroughCreaturesWithoutPulsingAndPayTheirValue) {
    PlayerCreature& player = StartHero();
    auto* monster = Add<BodiedMonster>(CreatureId::ZOMBIE_MONSTER, kOrigin + Vec2{1.5f, 0.0f});
    ASSERT_NE(monster, nullptr);
    monster->state.frozen = true;
    const Vec2 monsterAt = monster->rb2D->position();
    // The monster stands at 1.5 and the coin at 3.0 on the same row, so the straight way to the
    // hero leads through the monster's body.
    auto* coin = Add<CoinItem>(GetParam().id, kOrigin + Vec2{3.0f, 0.0f});
    ASSERT_NE(coin, nullptr);
    bool pulsed = false;
    for (int frame = 0; frame < 120 && !coin->collected; ++frame) {
        app.Step();
        // Once set, the flag stays set, so a pulse in a single frame is enough to fail the test
        // even if the scale is back to normal at the end.
        pulsed = pulsed || coin->transform().localScale().x != CoinItem::SCALE;
    }
    ASSERT_TRUE(coin->collected) << "it passes through the monster";
    EXPECT_FALSE(pulsed);
    EXPECT_LT((monster->rb2D->position() - monsterAt).Magnitude(), 0.05f) << "without pushing it";
    EXPECT_EQ(player.inventory.Coins(), GetParam().coins);
    // The case with 0 coins expects the complaint once; for the real kinds the same search must
    // find nothing.
    EXPECT_EQ(Count("Unknown coin item id: " + std::string(ToString(GetParam().id))),
              GetParam().coins == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CoinValues,
    ::testing::Values(CoinCase{CreatureId::COIN_ITEM_1, 100}, CoinCase{CreatureId::COIN_ITEM_2, 250},
                      CoinCase{CreatureId::COIN_ITEM_3, 500}, CoinCase{CreatureId::COIN_ITEM_4, 1000},
                      CoinCase{CreatureId::COIN_ITEM_5, 2000}, CoinCase{CreatureId::COIN_ITEM_6, 3000},
                      CoinCase{CreatureId::COIN_ITEM_7, 4000}, CoinCase{CreatureId::SPEED_ZOMBIE_MONSTER, 0}),
    [](const auto& info) { return std::string(ToString(info.param.id)); });

} // namespace
} // namespace quorvale
