/*
 * Launches arrows, shurikens and a magic ball into a live level scene and steps the app to see how
 * they are released, fly, hit and vanish. A launch places the shot at its launcher's position plus
 * an offset; an arrow has no collider at first, gets one when it starts flying, and sets hitObject
 * on impact. Waits in seconds are rounded to whole frames of a sixtieth. Weak handles tell whether
 * a shot still exists, since a raw pointer must not be read once its creature is gone.
 */
#include "ProjectileFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/creatures/projectiles/ArrowProjectile.h"
#include "game/creatures/projectiles/MagicProjectile.h"
#include "game/creatures/projectiles/ShurikenProjectile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvale {
namespace {

using engine::Vec2;
using testing::ProjectileFixture;
using testing::StandInDummy;
using testing::StandInLauncher;

// An offset from the launcher, not a direction: with a launcher at the origin the shot starts at
// 0.9, 0.27. Its negative mirrors both axes, so it starts at y -0.27.
constexpr Vec2 kRight = {0.9f, 0.27f};

class ArrowProjectileTest : public ProjectileFixture {};

TEST_F(ArrowProjectileTest, CreepsBackWhileTheBowIsDrawnThenFliesWithItsTipBox) {
    StandInLauncher* launcher = AddLauncher({0, 0});
    auto* arrow = Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *launcher,
                                          ArrowProjectile::CalculatePosition(Direction::RIGHT), 0.0f);
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(At(*arrow).x, kRight.x, 1e-5f);
    EXPECT_NEAR(At(*arrow).y, kRight.y, 1e-5f);
    EXPECT_FALSE(arrow->defaultCollider);

    // Release is awaited frame by frame rather than by a fixed wait, so that the checks below see
    // the first flying frame, with the release box still in place. Thirty frames, half a second,
    // is the limit.
    for (int frame = 0; frame < 30 && !arrow->flying; ++frame) {
        app.Step();
    }
    ASSERT_TRUE(arrow->flying);
    EXPECT_NEAR(At(*arrow).x, 0.4f, 0.06f);
    EXPECT_NEAR(At(*arrow).y, 0.27f, 1e-4f);
    engine::BoxCollider2D* box = arrow->defaultBoxShape.get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(arrow->defaultCollider.get(), box);
    EXPECT_EQ(box->size(), ArrowProjectile::RELEASE_BOX_SIZE);
    EXPECT_TRUE(assets().bowAudioSource->isPlaying());

    StepSeconds(0.05f);
    EXPECT_EQ(box->size(), ArrowProjectile::TIP_BOX_SIZE);
    EXPECT_EQ(box->offset(), ArrowProjectile::TIP_BOX_OFFSET);
    const float before = At(*arrow).x;
    StepSeconds(0.5f);
    // Thirty frames cover 5 units, which makes 10 units per second or about 0.17 a frame; the
    // tolerance of 0.25 allows for one frame more or less.
    EXPECT_NEAR(At(*arrow).x - before, 5.0f, 0.25f);
    EXPECT_NEAR(At(*arrow).y, 0.27f, 1e-3f);
}

TEST_F(ArrowProjectileTest, ArrowsOfOneLauncherDoNotStopEachOther) {
    StandInLauncher* launcher = AddLauncher({0, 0});
    std::vector<ArrowProjectile*> arrows;
    for (float degrees : {-10.0f, 0.0f, 10.0f}) {
        arrows.push_back(Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *launcher, kRight, degrees));
    }
    // Two more from one spot: the boxes overlap from the first step on.
    arrows.push_back(Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *launcher, kRight, 0.0f));
    StepSeconds(0.6f);
    for (ArrowProjectile* arrow : arrows) {
        EXPECT_TRUE(arrow->flying);
        EXPECT_FALSE(arrow->hitObject);
        EXPECT_GT(At(*arrow).x, 3.0f);
    }
}

TEST_F(ArrowProjectileTest, ArrowsOfTwoLaunchersStopEachOther) {
    StandInLauncher* left = AddLauncher({0, 0});
    StandInLauncher* right = AddLauncher({6, 0});
    auto* first = Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *left, kRight, 0.0f);
    // Both fly at y 0.27 towards each other, from x 0.9 and x 5.1, so they have to meet. The
    // offset is written out because -kRight would put this arrow at y -0.27.
    auto* second = Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *right, {-0.9f, 0.27f}, 180.0f);
    StepSeconds(0.6f);
    EXPECT_TRUE(first->hitObject);
    EXPECT_TRUE(second->hitObject);
}

TEST_F(ArrowProjectileTest, AnArrowInAWallStaysMotionlessAndVisibleForOneSecond) {
    Wall(kBlock, 4, -2, 2);
    StandInLauncher* launcher = AddLauncher({0, 0});
    auto* arrow = Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *launcher, kRight, 0.0f);
    engine::Weak<ArrowProjectile> alive(arrow);
    for (int frame = 0; frame < 120 && !arrow->hitObject; ++frame) {
        app.Step();
    }
    ASSERT_TRUE(arrow->hitObject);
    EXPECT_TRUE(assets().wallHitAudioSource->isPlaying());
    const Vec2 stuck = At(*arrow);
    // The tip box reaches the wall's face at x = 3.5, less the edge radii.
    EXPECT_NEAR(stuck.x + 0.38f + 0.1f, 3.5f, 0.2f);

    StepSeconds(0.9f);
    ASSERT_TRUE(alive);
    // Exact equality is meant: a stuck arrow may not drift at all. The waits of 0.9 and 0.2
    // seconds enclose the one-second stay from both sides.
    EXPECT_EQ(At(*arrow), stuck);
    EXPECT_TRUE(arrow->spriteView->isActiveAndEnabled());
    StepSeconds(0.2f);
    EXPECT_FALSE(alive);
}

TEST_F(ArrowProjectileTest, AnArrowHurtsAnEnemyOnceAndIsGoneAtTheEndOfTheFrame) {
    StandInLauncher* launcher = AddLauncher({0, 0});
    StandInDummy* dummy = AddDummy({3, 0.27f});
    auto* arrow = Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *launcher, kRight, 0.0f);
    engine::Weak<ArrowProjectile> alive(arrow);
    // The handle ends the loop, because the arrow is destroyed after its hit; from then on the raw
    // pointer must not be dereferenced.
    for (int frame = 0; frame < 120 && alive; ++frame) {
        app.Step();
    }
    EXPECT_FALSE(alive);
    EXPECT_FLOAT_EQ(dummy->state.health, 9.0f);
    EXPECT_TRUE(assets().enemyHitAudioSource->isPlaying());
    EXPECT_TRUE(assets().wallHitAudioSource->isPlaying());
}

TEST_F(ArrowProjectileTest, AnArrowSticksInACreatureItDoesNotAttack) {
    StandInLauncher* launcher = AddLauncher({0, 0});
    StandInDummy* dummy = AddDummy({3, 0.27f});
    // The empty target list is the point here: the dummy still stops the arrow but keeps its 10
    // health.
    auto* arrow = Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *launcher, kRight, 0.0f, {});
    engine::Weak<ArrowProjectile> alive(arrow);
    StepSeconds(0.6f);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(arrow->hitObject);
    EXPECT_FLOAT_EQ(dummy->state.health, 10.0f);
}

TEST_F(ArrowProjectileTest, FliesOverTheFrontOfAWallButNotIntoItsUpperHalf) {
    Wall(kWallFront, 4, 0, 0);
    StandInLauncher* launcher = AddLauncher({0, -0.5f});
    // Through the lower half of the front at y -0.23, into the upper half at y 0.27.
    auto* low = Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *launcher, kRight, 0.0f);
    StandInLauncher* upper = AddLauncher({0, 0});
    auto* high = Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *upper, kRight, 0.0f);
    StepSeconds(1.0f);
    EXPECT_FALSE(low->hitObject);
    EXPECT_GT(At(*low).x, 5.0f);
    EXPECT_TRUE(high->hitObject);
}

TEST_F(ArrowProjectileTest, AKilledArrowGoesAtOnceAndAKilledShurikenInSmoke) {
    StandInLauncher* launcher = AddLauncher({0, 0});
    auto* arrow = Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *launcher, kRight, 90.0f);
    auto* shuriken = Launch<ShurikenProjectile>(CreatureId::SHURIKEN_PROJECTILE, *launcher, kRight, -90.0f);
    engine::Weak<ArrowProjectile> arrowAlive(arrow);
    engine::Weak<ShurikenProjectile> shurikenAlive(shuriken);
    app.Step();
    arrow->state.health = 0.0f;
    shuriken->state.health = 0.0f;
    // One frame is enough to remove the arrow, while the shuriken is dead but still present for
    // its smoke, which has to be over within a second.
    app.Step();
    EXPECT_FALSE(arrowAlive);
    ASSERT_TRUE(shurikenAlive);
    EXPECT_TRUE(shuriken->state.dead);
    StepSeconds(1.0f);
    EXPECT_FALSE(shurikenAlive);
}

TEST_F(ArrowProjectileTest, ShotsIntoTheOpenPassTheBorderAndAreGoneFarBeyondIt) {
    const float degrees = 180.0f;
    // Three kinds share one array through their base class. The launchers stand two units apart,
    // so that the shots fly on separate rows.
    engine::Weak<CreatureController> shots[] = {
        Launch<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, *AddLauncher({0, 0}), -kRight, degrees),
        Launch<ShurikenProjectile>(CreatureId::SHURIKEN_PROJECTILE, *AddLauncher({0, 2}), -kRight, degrees),
        Launch<MagicProjectile>(CreatureId::MAGIC_PROJECTILE, *AddLauncher({0, 4}), -kRight, degrees),
    };
    // At() counts from cell 10, so world x 0 lies at -10 in test coordinates.
    const float borderX = -static_cast<float>(kOrigin);
    StepSeconds(2.0f);
    for (const auto& shot : shots) {
        ASSERT_TRUE(shot);
        EXPECT_LT(At(*shot).x, borderX) << ToString(shot->serializable.id);
    }
    StepSeconds(3.0f);
    for (const auto& shot : shots) {
        EXPECT_FALSE(shot);
    }
}

TEST_F(ArrowProjectileTest, WithoutLaunchDataAProjectileFliesUpAndHurtsNothing) {
    auto* arrow = Add<ArrowProjectile>(CreatureId::ARROW_PROJECTILE, {0, 0});
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->flyingDirectionDegrees, 90.0f);
    // The cosine of 90 degrees does not come out as exactly zero in floating point, hence the
    // tolerance.
    EXPECT_NEAR(arrow->flyingDirectionVector.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(arrow->flyingDirectionVector.y, 1.0f);
    EXPECT_FALSE(arrow->summoner);
    EXPECT_EQ(arrow->state.attackDamage, 0.0f);
    EXPECT_TRUE(arrow->props.creaturesToAttack.empty());
    EXPECT_TRUE(arrow->props.canBypassWorldBorders);
    EXPECT_FLOAT_EQ(arrow->props.maxHealth, 0.1f);
}

struct SpinCase {
    float degrees;
    float turn; // sign of the spin: negative is clockwise
};

class ShurikenSpin : public ProjectileFixture, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(ShurikenSpin, TurnsClockwiseOnlyIntoTheUpperRightQuarter) {
    StandInLauncher* launcher = AddLauncher({0, 0});
    auto* shuriken = Launch<ShurikenProjectile>(CreatureId::SHURIKEN_PROJECTILE, *launcher,
                                                ShurikenProjectile::CalculatePosition(Direction::RIGHT),
                                                GetParam().degrees);
    EXPECT_FLOAT_EQ(shuriken->transform().localScale().x, 0.45f);
    EXPECT_FALSE(shuriken->spriteView->enabled());
    EXPECT_EQ(shuriken->rotationDirection.z, 1500.0f * GetParam().turn);
    StepSeconds(0.12f);
    EXPECT_TRUE(shuriken->spriteView->enabled());
    EXPECT_TRUE(shuriken->flying);
    const float before = shuriken->spriteObject->transform().localRotation();
    app.Step();
    // At 1500 degrees per second a frame turns 25 degrees. The remainder folds a wrap back into
    // -180 to 180: from 350 to 15 the plain difference is -335, folded 25.
    const float turned = std::remainder(shuriken->spriteObject->transform().localRotation() - before, 360.0f);
    EXPECT_NEAR(std::abs(turned), 25.0f, 0.5f);
    // The product is positive when the turn has the expected sign, so one check serves both
    // directions.
    EXPECT_GT(turned * GetParam().turn, 0.0f);
}

// 0 and 90 are the two ends of the clockwise range and both belong to it; -10 and 135 lie outside,
// one on either side.
INSTANTIATE_TEST_SUITE_P(Angles, ShurikenSpin,
                         ::testing::Values(SpinCase{0.0f, -1.0f}, SpinCase{90.0f, -1.0f},
                                           SpinCase{-10.0f, 1.0f}, SpinCase{135.0f, 1.0f}));

} // namespace
} // namespace quorvale
