/*
 * Drives a single hero through building, attacking, moving, being hurt and dying. Each test starts
 * the hero with StartHero, acts through keys or direct calls, steps the app for a stretch of game
 * time and reads the hero's state. Attacks are held back by two separate conditions, the cooldown
 * in state.canAttack and the running swing in IsAttacking, and several tests tell them apart. A
 * test that needs another feature preset activates it before StartHero.
 */
#include "HeroFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/InputEvent.h"
#include "game/creatures/projectiles/ProjectileData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quorvale {
namespace {

using engine::Key;
using engine::Vec2;
using testing::BodiedMonster;
using testing::HeroFixture;

class PlayerCreatureTest : public HeroFixture {};

TEST_F(PlayerCreatureTest, IsBuiltFromTheSelectedHeroAndFacesDown) {
    PlayerCreature& player = StartHero();
    EXPECT_EQ(player.hero.id, HeroId::ORMUND);
    EXPECT_EQ(player.props.maxHealth, 2.0f);
    EXPECT_EQ(player.state.health, 2.0f);
    EXPECT_EQ(player.state.attackDamage, 0.5f);
    EXPECT_EQ(player.state.attackCooldownInSeconds, 0.65f);
    EXPECT_EQ(player.state.movementSpeed, 3.0f);
    EXPECT_FALSE(player.props.receivesCriticalHit);
    EXPECT_EQ(player.lastMovingDirection, Direction::DOWN);
    // The facing is mirrored in the animator, where -1 means down, so the hero looks down before
    // any movement.
    EXPECT_EQ(player.animator->GetFloat("lastYVelocity"), -1.0f);

    engine::BoxCollider2D* range = player.attackRangeCollider.get();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->gameObject().name(), "PlayerSwordRange");
    // The sword box exists from the start but stays off until a swing.
    EXPECT_FALSE(range->enabled());
    // The cast gives null for any other collider shape, and the assertion stops the test before
    // size and offset are read.
    auto* body = dynamic_cast<engine::BoxCollider2D*>(player.defaultCollider.get());
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isTrigger());
    EXPECT_EQ(body->size(), PlayerCreature::BODY_SIZE);
    EXPECT_EQ(body->offset(), PlayerCreature::BODY_OFFSET);
    ASSERT_TRUE(player.glowEffect);
    EXPECT_FALSE(player.glowEffect->enabled());
    EXPECT_EQ(player.glowEffect->color(), PlayerCreature::GLOW_COLOR);
    EXPECT_TRUE(player.inventory.items.empty());
}

TEST_F(PlayerCreatureTest, TheDevicePresetFillsTheInventoryWithNinetyNineOfEachItem) {
    preset_ = Features::DEBUG_ON_DEVICE;
    // Must come before StartHero, since the inventory is already full when the hero is handed
    // back.
    Features::SetActive(preset_);
    PlayerCreature& player = StartHero();
    for (CreatureId id : {CreatureId::BOMB_ITEM, CreatureId::MINE_ITEM, CreatureId::DESTROYABLE_STONE_ITEM}) {
        EXPECT_EQ(player.inventory.Count(id), 99);
        EXPECT_TRUE(player.CanUseItem(id));
    }
    // Hearts take effect on touch and are not kept for use, so they get no button even under this
    // preset.
    EXPECT_FALSE(player.ShouldShowItemButton(CreatureId::HEART_ITEM));
}

// The offset is measured from the hero's position. The degrees list one angle per projectile in
// the order of creation, with -90 pointing straight down.
struct VolleyCase {
    const char* name;
    PrimaryWeapon weapon;
    CreatureId projectile;
    Vec2 offset;
    std::vector<float> degrees;
};

class FirstVolley : public HeroFixture, public ::testing::WithParamInterface<VolleyCase> {};

// A hero that never moved faces down.
TEST_P(FirstVolley, LeavesFromTheDownOffsetInTheDownwardSpread) {
    PlayerCreature& player = StartHero();
    // Swapping the weapon on a started hero lets one hero serve all three cases. The damage of 0.9
    // differs from the usual 0.5, so a projectile that ignored the hero's state would be noticed.
    player.hero.primaryWeapon = GetParam().weapon;
    player.state.attackDamage = 0.9f;
    player.UsePrimaryWeapon();
    // Read before any step, so the positions and angles are those at launch. The bow, for
    // instance, gives three arrows at the hero's position plus (0.32, -0.52), ten degrees apart.
    std::vector<ProjectileCreature*> volley = All<ProjectileCreature>();
    // Has to stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(volley.size(), GetParam().degrees.size());
    for (size_t i = 0; i < volley.size(); ++i) {
        ProjectileCreature& projectile = *volley[i];
        EXPECT_EQ(projectile.serializable.id, GetParam().projectile);
        EXPECT_NEAR(projectile.serializable.x, kOrigin.x + GetParam().offset.x, 1e-5f);
        EXPECT_NEAR(projectile.serializable.y, kOrigin.y + GetParam().offset.y, 1e-5f);
        EXPECT_FLOAT_EQ(projectile.flyingDirectionDegrees, GetParam().degrees[i]);
        const auto* data = dynamic_cast<const ProjectileData*>(projectile.serializable.prefs.get());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->summoner.get(), &player);
        EXPECT_EQ(data->initialAttackDamage, 0.9f);
        EXPECT_EQ(data->initialAttackRecoilIntensity, player.props.initialAttackRecoilIntensity);
        EXPECT_EQ(data->creaturesToAttack, player.props.creaturesToAttack);
        // Only the magic weapon marks its projectile as the player's; arrows and shuriken carry
        // MONSTER.
        EXPECT_EQ(data->magicType,
                  GetParam().weapon == PrimaryWeapon::MAGIC ? MagicType::PLAYER : MagicType::MONSTER);
    }
    EXPECT_FALSE(player.state.canAttack);
    // Released a moment later, they must not hit their thrower.
    StepSeconds(0.5f);
    EXPECT_EQ(player.state.health, player.props.maxHealth);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, FirstVolley,
    ::testing::Values(
        VolleyCase{
            "Bow", PrimaryWeapon::BOW, CreatureId::ARROW_PROJECTILE, {0.32f, -0.52f}, {-100, -90, -80}},
        VolleyCase{"Shuriken",
                   PrimaryWeapon::SHURIKEN,
                   CreatureId::SHURIKEN_PROJECTILE,
                   {0.4f, 0.1f},
                   {-100, -90, -80}},
        VolleyCase{"Magic", PrimaryWeapon::MAGIC, CreatureId::MAGIC_PROJECTILE, {0.0f, 0.1f}, {-90}}),
    [](const auto& info) { return info.param.name; });

// First the cooldown of 0.65 seconds is tested: after 0.3 seconds a second attack must leave the
// progress as it was, and 0.4 more seconds make 0.7, so the hero is ready again.
TEST_F(PlayerCreatureTest, ATapDuringTheCooldownOrTheSwingChangesNothing) {
    PlayerCreature& player = StartHero();
    Press(Key::Return);
    ASSERT_TRUE(player.IsAttacking());
    StepSeconds(0.3f);
    const float progress = player.state.attackCooldownProgress;
    ASSERT_GT(progress, 0.0f);
    player.UsePrimaryWeapon();
    EXPECT_EQ(player.state.attackCooldownProgress, progress);
    StepSeconds(0.4f);
    EXPECT_TRUE(player.state.canAttack);

    // A cooldown shorter than the swing: the swing alone holds the next attack back.
    player.state.attackCooldownInSeconds = 0.05f;
    Press(Key::Return);
    StepSeconds(0.1f);
    ASSERT_TRUE(player.IsAttacking());
    ASSERT_TRUE(player.state.canAttack);
    // Here the cooldown of 0.05 seconds has run out but the swing has not. An accepted attack
    // would clear canAttack, so its staying true shows the refusal.
    player.UsePrimaryWeapon();
    EXPECT_TRUE(player.state.canAttack);
    EXPECT_EQ(player.state.attackCooldownProgress, 0.0f);
}

TEST_F(PlayerCreatureTest, TheSwingHitsEnemiesInItsBoxAndHoldsTheHeroStill) {
    PlayerCreature& player = StartHero();
    // One monster stands 0.7 below the hero, within reach of the downward swing; the other stands
    // 2 to the side, out of it.
    auto* below = Add<BodiedMonster>(CreatureId::ZOMBIE_MONSTER, kOrigin + Vec2{0.0f, -0.7f});
    auto* aside = Add<BodiedMonster>(CreatureId::ZOMBIE_MONSTER, kOrigin + Vec2{2.0f, 0.0f});
    app.Step();
    player.UsePrimaryWeapon();
    EXPECT_TRUE(assets().swordAudioSource->isPlaying());
    app.Step();
    Hold(Key::D);
    // Taken after D is held, so any movement during the swing would show against it.
    const float x = player.rb2D->position().x;
    StepSeconds(0.2f);
    EXPECT_TRUE(player.IsAttacking());
    EXPECT_EQ(player.rb2D->position().x, x);
    // The monster loses 0.5 once, although the swing lasts over many frames.
    EXPECT_FLOAT_EQ(below->state.health, 10.0f - 0.5f);
    EXPECT_EQ(aside->state.health, 10.0f);
    StepSeconds(0.2f);
    EXPECT_FALSE(player.IsAttacking());
    // D is still held, so the hero walks off as soon as the swing is over, without a new key
    // press.
    EXPECT_GT(player.rb2D->position().x, x + 0.1f);
}

TEST_F(PlayerCreatureTest, TheRampStartsOverFromOnePercentAfterRelease) {
    PlayerCreature& player = StartHero();
    Hold(Key::W);
    StepSeconds(0.5f);
    EXPECT_EQ(player.state.movementVelocity, (Vec2{0.0f, 1.0f}));
    EXPECT_EQ(player.lastMovingDirection, Direction::UP);
    Release(Key::W);
    StepSeconds(0.1f);
    // Letting go resets the ramp's timer but keeps the facing, which later attacks and items use.
    EXPECT_EQ(player.timeSinceMoving, PlayerCreature::INITIAL_TIME_SINCE_MOVING);
    EXPECT_EQ(player.lastMovingDirection, Direction::UP);

    Hold(Key::A);
    Hold(Key::D);
    // Stops at the first frame that moves the hero, where the velocity is 1 percent of full speed.
    // Stepping a fixed time would read a later point of the ramp.
    while (player.timeSinceMoving == PlayerCreature::INITIAL_TIME_SINCE_MOVING) {
        app.Step();
    }
    EXPECT_FLOAT_EQ(player.state.movementVelocity.x, -0.01f) << "A wins over D";
    EXPECT_EQ(player.lastMovingDirection, Direction::LEFT);
}

TEST_F(PlayerCreatureTest, KeysCountOnlyInPresetsWithKeyboardInput) {
    // Changed before StartHero; the keys for walking, bomb and attack must then all do nothing.
    preset_.keyboardInput = false;
    Features::SetActive(preset_);
    PlayerCreature& player = StartHero();
    player.inventory.Add(CreatureId::BOMB_ITEM);
    Hold(Key::D);
    Press(Key::B);
    Press(Key::Return);
    StepSeconds(0.3f);
    EXPECT_EQ(player.transform().position().xy(), kOrigin);
    EXPECT_EQ(player.inventory.Count(CreatureId::BOMB_ITEM), 1);
    EXPECT_TRUE(player.state.canAttack);
}

TEST_F(PlayerCreatureTest, ExplosivesCostTheHeroExactlyOneWhateverTheirDamage) {
    PlayerCreature& player = StartHero();
    // With 7 health the two outcomes differ clearly: a loss of 1 leaves 6, while the bomb's full
    // damage of 5 would leave 2.
    player.props.maxHealth = 7.0f;
    player.state.health = 7.0f;
    auto* monster = Add<BodiedMonster>(CreatureId::ZOMBIE_MONSTER, kOrigin + Vec2{-3.0f, 0.0f});
    monster->state.attackDamage = 2.5f;
    // Damage from a monster passes through unchanged; only the explosive is reduced to 1.
    EXPECT_EQ(player.CalculateDamageFromAttacker(*monster), 2.5f);
    auto* bomb = Add<BombCreature>(CreatureId::BOMB, kOrigin + Vec2{0.8f, 0.0f});
    bomb->state.attackDamage = 5.0f;
    EXPECT_EQ(player.CalculateDamageFromAttacker(*bomb), 1.0f);

    // The bomb removes itself after its blast, so the later checks go through a weak handle. At
    // 2.6 seconds it is exploding, at 3.0 it is gone.
    engine::Weak<BombCreature> blast(bomb);
    StepSeconds(2.6f);
    ASSERT_TRUE(blast);
    EXPECT_TRUE(blast->state.exploding);
    EXPECT_FLOAT_EQ(player.state.health, 6.0f);
    StepSeconds(0.4f);
    EXPECT_FALSE(blast);
}

TEST_F(PlayerCreatureTest, DeathEndsTheRoundWithoutSmokeOrScore) {
    PlayerCreature& player = StartHero();
    // Kept for comparison after death: an unchanged controller shows that no smoke animation
    // replaced the hero's own.
    auto controller = player.animator->controller();
    player.state.health = 0.0f;
    // Setting the health does nothing by itself; the next step notices the zero and carries out
    // the death.
    app.Step();
    EXPECT_TRUE(player.state.dead);
    EXPECT_TRUE(level().gameOver);
    EXPECT_TRUE(player.state.frozen);
    EXPECT_FALSE(player.defaultCollider->enabled());
    EXPECT_TRUE(assets().playerDeathAudioSource->isPlaying());
    StepSeconds(0.8f);
    EXPECT_EQ(player.animator->controller(), controller);
    EXPECT_EQ(level().score, 0);
    EXPECT_TRUE(player.gameObject().activeSelf());
}

} // namespace
} // namespace quorvale
