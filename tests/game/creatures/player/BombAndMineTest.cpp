/*
 * Plays out bombs and mines in the running game: a bomb pushed by the sword, a mine stepped on by
 * hero and monster, and a blast next to a bomb. Each test adds its creatures around kOrigin after
 * StartHero, steps the game for a set time and then reads positions, health and the exploding
 * flag.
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

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class BombAndMineTest : public HeroFixture {};

TEST_F(BombAndMineTest, ASwordStruckBombSlidesAwayAndStillExplodesOnTime) {
    PlayerCreature& player = StartHero();
    // The push of a fully upgraded recoil.
    player.state.attackRecoilIntensity = 135.3f;
    auto* bomb = Add<BombCreature>(CreatureId::BOMB, kOrigin + Vec2{0.0f, -0.8f});
    app.Step();
    player.UsePrimaryWeapon();
    StepSeconds(0.5f);
    EXPECT_LT(bomb->rb2D->position().y, kOrigin.y - 0.8f - 0.3f);
    EXPECT_EQ(bomb->state.health, bomb->props.maxHealth);
    // Fuse 1.5 s, then five flashes of 0.15 s.
    StepSeconds(1.65f);
    // About 2.17 s have passed since the bomb was placed, short of the 1.5 + 5 * 0.15 = 2.25 s it
    // needs; the next 0.15 s go past that.
    EXPECT_FALSE(bomb->state.exploding);
    StepSeconds(0.15f);
    EXPECT_TRUE(bomb->state.exploding);
}

TEST_F(BombAndMineTest, TheHeroWalksOverAMineButAMonsterSetsItOffAtOnce) {
    PlayerCreature& player = StartHero();
    auto* mine = Add<MineCreature>(CreatureId::MINE, kOrigin + Vec2{0.0f, 0.2f});
    StepSeconds(0.3f);
    EXPECT_FALSE(mine->state.exploding);
    player.props.maxHealth = 7.0f;
    player.state.health = 7.0f;

    // Must be set before the monster is added, since each monster copies it when it is
    // constructed.
    BodiedMonster::nextVelocity = {-1.0f, 0.0f};
    auto* monster = Add<BodiedMonster>(CreatureId::ZOMBIE_MONSTER, kOrigin + Vec2{1.2f, 0.2f});
    bool entered = false;
    for (int frame = 0; frame < 60 && !mine->state.exploding; ++frame) {
        app.Step();
        // The 0.3 is half the width of the monster's box. It starts 1.2 away, outside this
        // distance of 0.9, so it has to walk in.
        entered = entered || Distance(monster->rb2D->position(), mine->rb2D->position()) < 0.6f + 0.3f;
    }
    EXPECT_TRUE(entered);
    ASSERT_TRUE(mine->state.exploding);
    EXPECT_EQ(mine->spriteView->color(), engine::Color::White()) << "a mine does not flash";
    StepSeconds(0.3f);
    // The same blast costs the hero 1 of 7 and the monster 4 of 10.
    EXPECT_FLOAT_EQ(player.state.health, 6.0f);
    EXPECT_FLOAT_EQ(monster->state.health, 6.0f);
}

struct BlastCase {
    const char* name;
    CreatureId explosive;
    bool movesBombs;
};

class BlastOnABomb : public HeroFixture, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BlastOnABomb, PushesItOnlyWhenTheBlastIsABombs) {
    // The hero stands far from the blast at kOrigin.
    StartHero({3.0f, 3.0f});
    CreatureController* explosive = Add(GetParam().explosive, kOrigin);
    auto* bomb = Add<BombCreature>(CreatureId::BOMB, kOrigin + Vec2{0.9f, 0.0f});
    app.Step();
    const Vec2 before = bomb->rb2D->position();
    explosive->Explode({.playSound = true, .radius = BombCreature::BLAST_RADIUS, .deleteAfter = true});
    // Well under the bomb's own fuse of 1.5 s, so if it were exploding by then, the neighbouring
    // blast would have set it off.
    StepSeconds(0.4f);
    EXPECT_EQ(Distance(bomb->rb2D->position(), before) > 0.3f, GetParam().movesBombs);
    EXPECT_FALSE(bomb->state.exploding);
}

INSTANTIATE_TEST_SUITE_P(Explosives, BlastOnABomb,
                         ::testing::Values(BlastCase{"Bomb", CreatureId::BOMB, true},
                                           BlastCase{"Mine", CreatureId::MINE, false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quorvale
