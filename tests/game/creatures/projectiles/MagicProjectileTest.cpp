/*
 * Fires magic balls of the player and monster kinds and follows them from launch through flight to
 * impact. Before release a ball shows just its particle trail; on release sprite and collider
 * appear, and a hit sets hitObject and cuts the attack damage to four fifths. A player ball then
 * explodes and hurts targets nearby, while a monster ball merely flashes. Several checks depend on
 * the time since the impact, so the step lengths matter.
 */
#include "ProjectileFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/creatures/projectiles/MagicProjectile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvale {
namespace {

using engine::Vec2;
using testing::ProjectileFixture;
using testing::StandInDummy;
using testing::StandInLauncher;

class MagicProjectileTest : public ProjectileFixture {
protected:
    // Magic balls are named as targets on purpose: without that, a ball spared by the blast would
    // prove nothing.
    const std::vector<CreatureId> targets_{CreatureId::ZOMBIE_MONSTER, CreatureId::MAGIC_PROJECTILE};

    MagicProjectile* Fire(CreatureController& launcher, float degrees, MagicType type) {
        return Launch<MagicProjectile>(CreatureId::MAGIC_PROJECTILE, launcher,
                                       MagicProjectile::CalculatePosition(Direction::RIGHT), degrees,
                                       targets_, type);
    }

    // Stops in the very frame of the impact, so that later waits count from there. The limit is
    // 180 frames, three seconds; the return type is void because ASSERT_TRUE returns without a
    // value.
    void StepUntilStopped(const MagicProjectile& ball) {
        for (int frame = 0; frame < 180 && !ball.hitObject; ++frame) {
            app.Step();
        }
        ASSERT_TRUE(ball.hitObject);
    }
};

TEST_F(MagicProjectileTest, APlayerBallBurstsAtAWallWithFourFifthsOfItsDamageAndSparesOtherBalls) {
    Wall(kBlock, 4, -3, 3);
    StandInLauncher* launcher = AddLauncher({0, 0});
    StandInLauncher* other = AddLauncher({3, -2});
    // Beside the wall, out of the ball's path but within the blast.
    StandInDummy* nearWall = AddDummy({3.0f, 1.2f});
    MagicProjectile* ball = Fire(*launcher, 0.0f, MagicType::PLAYER);
    StepUntilStopped(*ball);
    EXPECT_FLOAT_EQ(ball->state.attackDamage, 0.8f);
    EXPECT_TRUE(assets().magicImpactAudioSource->isPlaying());
    // The blast plays on the ball's sprite, then hides with it.
    ASSERT_TRUE(ball->animator);
    EXPECT_EQ(ball->animator->controller(), assets().explosionAnimator);
    EXPECT_TRUE(ball->spriteView->enabled());

    // Another ball that targets magic balls, just released in the middle of the blast.
    MagicProjectile* passing =
        Launch<MagicProjectile>(CreatureId::MAGIC_PROJECTILE, *other, At(*ball) - Vec2{3.4f, -2}, -90.0f,
                                targets_, MagicType::PLAYER);
    // With its launcher at 3, -2, the offset above places this ball at the burst's position moved
    // 0.4 to the left, from where it flies down.
    engine::Weak<MagicProjectile> passingAlive(passing);
    StepSeconds(0.55f);
    EXPECT_TRUE(ball->state.exploding);
    EXPECT_FALSE(ball->spriteView->enabled());
    // The dummy's hit window of 0.6 seconds outlasts this wait, so it takes one hit of 0.8 and not
    // a second.
    EXPECT_FLOAT_EQ(nearWall->state.health, 10.0f - 0.8f);
    ASSERT_TRUE(passingAlive);
    EXPECT_FALSE(passing->state.dead);
    EXPECT_FALSE(passing->hitObject);
    // The launch order still names magic balls; only the burst's own copy lost them.
    const auto* data = dynamic_cast<const ProjectileData*>(ball->serializable.prefs.get());
    EXPECT_EQ(data->creaturesToAttack, targets_);
    EXPECT_EQ(std::count(ball->props.creaturesToAttack.begin(), ball->props.creaturesToAttack.end(),
                         CreatureId::MAGIC_PROJECTILE),
              0);
}

TEST_F(MagicProjectileTest, AMonsterBallOnlyFlashes) {
    Wall(kBlock, 4, -3, 3);
    StandInLauncher* launcher = AddLauncher({0, 0});
    StandInDummy* nearWall = AddDummy({3.0f, 1.2f});
    MagicProjectile* ball = Fire(*launcher, 0.0f, MagicType::MONSTER);
    StepUntilStopped(*ball);
    StepSeconds(0.6f);
    EXPECT_FALSE(ball->state.exploding);
    EXPECT_FALSE(ball->spriteView->enabled());
    // The dummy stands where a player ball's blast would reach it. The damage is cut for a monster
    // ball too, although no blast follows to use it.
    EXPECT_FLOAT_EQ(nearWall->state.health, 10.0f);
    EXPECT_FLOAT_EQ(ball->state.attackDamage, 0.8f);
}

// The impact handling runs once: the enemy takes the full damage, and the burst is left with 0.8
// of it, not 0.64; the blast spares the enemy during its hit window.
TEST_F(MagicProjectileTest, ABallThatHitsAnEnemyStopsOnceAndItsBurstRespectsTheHitWindow) {
    StandInLauncher* launcher = AddLauncher({0, 0});
    StandInDummy* dummy = AddDummy({3.0f, 0.24f});
    MagicProjectile* ball = Fire(*launcher, 0.0f, MagicType::PLAYER);
    StepUntilStopped(*ball);
    EXPECT_FLOAT_EQ(dummy->state.health, 9.0f);
    EXPECT_FLOAT_EQ(ball->state.attackDamage, 0.8f);
    EXPECT_FLOAT_EQ(ball->state.attackRecoilIntensity, 0.0f);
    // Half a second stays inside the 0.6 second hit window that the direct hit opened. A hit by
    // the burst would show as 8.2.
    StepSeconds(0.5f);
    EXPECT_TRUE(ball->state.exploding);
    EXPECT_FLOAT_EQ(dummy->state.health, 9.0f);
}

TEST_F(MagicProjectileTest, WithoutLaunchDataABallIsAMonsterBallFlyingUpHarmlessly) {
    auto* ball = Add<MagicProjectile>(CreatureId::MAGIC_PROJECTILE, {0, 0});
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->magicType, MagicType::MONSTER);
    EXPECT_EQ(ball->spriteView->sprite().texture, assets().monsterMagicProjectileTexture);
    EXPECT_EQ(ball->flyingDirectionDegrees, 90.0f);
    EXPECT_EQ(ball->state.attackDamage, 0.0f);
    EXPECT_TRUE(ball->props.creaturesToAttack.empty());
    EXPECT_FLOAT_EQ(ball->state.movementSpeed, 7.0f);
    EXPECT_FLOAT_EQ(ball->transform().localScale().x, 0.7f);
}

TEST_F(MagicProjectileTest, ShowsItsTrailFirstAndItsSpriteAfterRelease) {
    StandInLauncher* launcher = AddLauncher({0, 0});
    MagicProjectile* ball = Fire(*launcher, 90.0f, MagicType::PLAYER);
    ASSERT_TRUE(ball->particleSystemComponent);
    // One object fills both roles, system and renderer, seen through two members.
    EXPECT_EQ(ball->particleSystemRenderer.get(), ball->particleSystemComponent.get());
    EXPECT_EQ(ball->spriteView->sprite().texture, assets().playerMagicProjectileTexture);
    EXPECT_FALSE(ball->spriteView->enabled());
    EXPECT_FALSE(ball->defaultCollider);
    StepSeconds(0.05f);
    EXPECT_FALSE(ball->particleSystemComponent->particles().empty());
    // Three frames before and four more now: seven in total, enough for the release.
    StepSeconds(0.07f);
    EXPECT_TRUE(ball->spriteView->enabled());
    ASSERT_TRUE(ball->defaultCollider);
    EXPECT_TRUE(assets().magicAudioSource->isPlaying());
}

TEST_F(MagicProjectileTest, TheTrailsDrawOrderFollowsTheBall) {
    StandInLauncher* launcher = AddLauncher({0, 0});
    MagicProjectile* ball = Fire(*launcher, 90.0f, MagicType::MONSTER);
    StepSeconds(0.3f);
    const int order = ball->spriteView->sortingOrder();
    EXPECT_EQ(ball->particleSystemRenderer->sortingOrder(), order);
    StepSeconds(0.3f);
    // The ball has climbed, and what is higher up gets a lower order and is drawn further back;
    // the trail has to drop with it.
    EXPECT_LT(ball->spriteView->sortingOrder(), order);
    EXPECT_EQ(ball->particleSystemRenderer->sortingOrder(), ball->spriteView->sortingOrder());
}

TEST_F(MagicProjectileTest, AKilledBallStopsAndFlashesItsImpact) {
    StandInLauncher* launcher = AddLauncher({0, 0});
    MagicProjectile* ball = Fire(*launcher, 90.0f, MagicType::MONSTER);
    // Kept because the member is switched to the impact's own system when the ball is killed. The
    // old trail has to outlive that switch for the check below to read it.
    engine::ParticleSystem* trail = ball->particleSystemComponent.get();
    StepSeconds(0.2f);
    ball->state.health = 0.0f;
    app.Step();
    EXPECT_TRUE(ball->hitObject);
    EXPECT_FALSE(trail->isEmitting());
    ASSERT_TRUE(ball->particleSystemComponent);
    EXPECT_NE(ball->particleSystemComponent.get(), trail);
    EXPECT_TRUE(ball->particleSystemComponent->isEmitting());
    // The impact is a short burst: it emits in the frame of the kill and has stopped nine frames
    // later.
    StepSeconds(0.15f);
    EXPECT_FALSE(ball->particleSystemComponent->isEmitting());
}

} // namespace
} // namespace quorvale
