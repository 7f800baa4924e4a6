// Creation, movement, input, damage and death of the hero. Its weapons and items are in
// PlayerWeapons.cpp, its supermode in PlayerSupermode.cpp.
#include "game/creatures/player/PlayerCreature.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "game/core/DebugInput.h"
#include "game/core/DirectionHelper.h"
#include "game/core/Features.h"
#include "game/creatures/player/HeroCrowdHighlight.h"
#include "game/heroes/HeroAnimators.h"
#include "game/heroes/HeroSpecification.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/AudioSourceExtension.h"

#include <algorithm>

namespace quorvale {
namespace {

// Copies the animators field by field into the struct that the hero lookup takes. A hero added to
// HeroAnimators needs its line here too, or its animator keeps the struct's default.
HeroAnimators HeroAnimatorsOf(const LevelAssets& assets) {
    HeroAnimators animators;
    animators.ormundHeroAnimator = assets.ormundHeroAnimator;
    animators.ormundLynxHeroAnimator = assets.ormundLynxHeroAnimator;
    animators.skyeHeroAnimator = assets.skyeHeroAnimator;
    animators.tomHeroAnimator = assets.tomHeroAnimator;
    animators.shadowHeroAnimator = assets.shadowHeroAnimator;
    animators.leonHeroAnimator = assets.leonHeroAnimator;
    return animators;
}

// -1 for the first key held, else 1 for the second, else 0.
float KeyAxis(engine::Key negative, engine::Key positive) {
    if (DebugInput::GetKey(negative)) {
        return -1.0f;
    }
    return DebugInput::GetKey(positive) ? 1.0f : 0.0f;
}

} // namespace

void PlayerCreature::InitializeCreatureData() {
    joystick = MovementStick::Get();
    // The properties come from the hero, so it must exist first.
    InitializeHero();
    InitializeInventory();
    CreatureController::InitializeCreatureData();
}

// The selected hero is read from the user data here. Without level assets the lookup gets a null
// pointer instead of a struct of empty animators. The pointer refers to a local variable, so it is
// good only for the duration of the call.
void PlayerCreature::InitializeHero() {
    const LevelAssets* levelAssets = assets.get();
    const HeroAnimators animators = levelAssets != nullptr ? HeroAnimatorsOf(*levelAssets) : HeroAnimators{};
    hero = HeroSpecification::GetPlayerHero(UserData::Get().selectedHero,
                                            levelAssets != nullptr ? &animators : nullptr);
}

void PlayerCreature::InitializeInventory() {
    // Starting from a new inventory means that nothing held before this initialization carries
    // over.
    inventory = PlayerInventory();
    if (!Features::Get().unlimitedInventory) {
        return;
    }
    for (int pass = 0; pass < UNLIMITED_INVENTORY_AMOUNT; ++pass) {
        inventory.Add(CreatureId::BOMB_ITEM);
        inventory.Add(CreatureId::MINE_ITEM);
        inventory.Add(CreatureId::DESTROYABLE_STONE_ITEM);
    }
}

// Combines constants shared by all heroes with the numbers of the selected one, so it must run
// after InitializeHero. The sounds stay unset when there are no level assets.
CreatureProperties PlayerCreature::GetCreatureProperties() {
    CreatureProperties properties;
    properties.initialMovementSpeed = MOVEMENT_SPEED;
    properties.hitCooldownInSeconds = HIT_COOLDOWN_SECONDS;
    properties.attackable = true;
    properties.hasAttackCooldown = false;
    if (const LevelAssets* levelAssets = assets.get()) {
        properties.deathSound = levelAssets->playerDeathAudioSource.get();
        properties.hitSound = levelAssets->playerHitAudioSource.get();
    }
    // Launch copies this list into each projectile, so a change here affects shots as well as
    // swings.
    properties.creaturesToAttack = {
        CreatureId::BOMB,           CreatureId::DESTROYABLE_STONE,    CreatureId::ZOMBIE_MONSTER,
        CreatureId::SPIDER_MONSTER, CreatureId::SPEED_ZOMBIE_MONSTER, CreatureId::SKELETON_MONSTER,
        CreatureId::CHEST,          CreatureId::ARROW_PROJECTILE,     CreatureId::MAGIC_PROJECTILE};
    properties.maxHealth = hero.GetMaxHealth();
    properties.initialAttackDamage = hero.GetAttackDamage();
    properties.initialAttackCooldownInSeconds = hero.GetAttackCooldownInSeconds();
    properties.initialAttackRecoilIntensity = hero.GetAttackRecoilIntensity();
    properties.initialCriticalHitProbabilityPercentage = hero.GetCriticalHitProbabilityPercentage();
    return properties;
}

void PlayerCreature::AddRequiredComponents() {
    AddCreatureShadow();
    // The animator paints the hero's frames over the placeholder.
    AddSprite(assets ? assets->placeholder16x16Texture : nullptr, SortingLayerId::GAME_ELEMENTS, false);
    AddPhysicsBody({});
    // The attack animations size and enable this box during a swing.
    AddAttackRangeCollider(SWORD_RANGE_OBJECT_NAME);
    AddBoxShape({.size = BODY_SIZE, .offset = BODY_OFFSET});
    // Uses the animator that InitializeHero stored, so the hero must be chosen before the
    // components are built.
    AddAnimator(hero.animator);
    AddGlowEffect();
    // The setting is read once, while the components are added; changing it afterwards does not
    // add or remove the highlight here.
    if (UserData::Get().readableCrowds) {
        gameObject().AddComponent<HeroCrowdHighlight>(*this);
    }
}

void PlayerCreature::AddGlowEffect() {
    auto& glow = gameObject().AddComponent<engine::GlowOutline>();
    glow.SetColor(GLOW_COLOR);
    glow.SetBrightness(1.0f);
    glow.SetWidth(1);
    // The glow is built in advance but switched off, and the stored handle lets the supermode
    // reach it without a search.
    glow.SetEnabled(false);
    glowEffect = glow;
}

void PlayerCreature::OnInitialized() {
    CreatureController::OnInitialized();
    InitializeAnimatorParameters();
}

// The keys make no checks of their own: UsePrimaryWeapon and UseItem refuse a dead hero, a running
// cooldown or an empty count.
void PlayerCreature::HandleInput() {
    if (DebugInput::GetKeyDown(engine::Key::Return)) {
        UsePrimaryWeapon();
    }
    if (DebugInput::GetKeyDown(engine::Key::B)) {
        UseItem(CreatureId::BOMB_ITEM);
    }
    if (DebugInput::GetKeyDown(engine::Key::M)) {
        UseItem(CreatureId::MINE_ITEM);
    }
    if (DebugInput::GetKeyDown(engine::Key::N)) {
        UseItem(CreatureId::DESTROYABLE_STONE_ITEM);
    }
}

// The velocity is calculated first because the animator, the facing and the timer all read it. The
// timer advances last, so a step is scaled by the time gathered in the steps before it, and the
// first step after a rest uses the small starting value.
void PlayerCreature::HandleMovement() {
    CalculateMovementVelocity();
    UpdateAnimatorParameters(DirectionHelper::MovementDirectionVector(state.movementVelocity));
    UpdateLastMovementDirection();
    Move();
    CalculateTimeSinceMoving();
}

// A zero velocity leaves the facing alone, so a hero standing still shoots and places items the
// way it last moved.
void PlayerCreature::UpdateLastMovementDirection() {
    if (state.movementVelocity != engine::Vec2()) {
        lastMovingDirection = DirectionHelper::Vec2ToDirection(state.movementVelocity);
    }
}

void PlayerCreature::CalculateTimeSinceMoving() {
    if (state.movementVelocity != engine::Vec2()) {
        // The timer doubles as the speed factor. With a fixed step of 0.02 s it grows by 5 * 0.02
        // = 0.1, giving 0.01, 0.11, 0.21 and so on, until GetMovementVelocity caps the factor at
        // 1.
        timeSinceMoving += ACCELERATION_RATE * engine::Time::fixedDeltaTime();
    } else {
        // The restart value must stay above 0: the velocity is multiplied by this timer, and the
        // timer grows only while the velocity is not zero, so a start at 0 would hold the hero in
        // place for good.
        timeSinceMoving = INITIAL_TIME_SINCE_MOVING;
    }
}

engine::Vec2 PlayerCreature::GetMovementVelocity() {
    // The hero stands still during a swing or a throw.
    if (IsAttacking()) {
        // A zero velocity also restarts the acceleration, so the hero speeds up afresh after an
        // attack.
        return {};
    }
    // Opposite keys do not cancel out: A and D together give -1, which is left. The stick is read
    // only when the keys give no movement on either axis.
    engine::Vec2 velocity{KeyAxis(engine::Key::A, engine::Key::D), KeyAxis(engine::Key::S, engine::Key::W)};
    if (const MovementStick* stick = joystick.get(); stick != nullptr && velocity == engine::Vec2()) {
        velocity = stick->NormalizedDirection();
    }
    velocity = velocity * std::min(timeSinceMoving, 1.0f);
    return {std::clamp(velocity.x, -1.0f, 1.0f), std::clamp(velocity.y, -1.0f, 1.0f)};
}

// For explosives the base calculation is skipped entirely, so a bomb with a DAMAGE of 4 still
// costs the hero 1. All other attackers go through the base rule.
float PlayerCreature::CalculateDamageFromAttacker(CreatureController& creature) {
    const CreatureId attacker = creature.serializable.id;
    if (attacker == CreatureId::MINE || attacker == CreatureId::BOMB) {
        return EXPLOSIVE_DAMAGE;
    }
    return CreatureController::CalculateDamageFromAttacker(creature);
}

// The base class's OnDeath is not called, so behaviour added there does not reach the hero.
// Movement and collision are switched off before the level hears of the end of the round.
void PlayerCreature::OnDeath() {
    DisableMovement();
    DisableCollision();
    if (engine::AudioSource* sound = props.deathSound.get()) {
        AudioSourceExtension::PlaySound(*sound);
    }
    if (LevelManager* level = levelManager.get()) {
        level->OnGameOver();
    }
}

void PlayerCreature::OnAttackRangeCollision(engine::Collider2D& collider) {
    // A swing begun before the last heart was lost hurts nobody.
    if (state.dead) {
        return;
    }
    // The collider that was hit may sit on a child object, so the search climbs to the creature
    // that owns it. The range box belongs to the hero, which is why the hero itself is ruled out
    // below.
    auto* creature = collider.gameObject().GetComponentInParent<CreatureController>();
    if (creature != nullptr && creature != this) {
        AttackIfIsEnemy(*creature, {.playHitSound = true, .triggerAnimation = true});
    }
}

bool PlayerCreature::CanUseItem(CreatureId id) const {
    return inventory.Count(id) > 0;
}

// A button is shown exactly while its item can be used, so it goes away with the last piece.
bool PlayerCreature::ShouldShowItemButton(CreatureId id) const {
    return CanUseItem(id);
}

// Accepts null so that callers can pass on the result of a lookup in assets that may be absent.
void PlayerCreature::PlayLevelSound(engine::AudioSource* source) {
    if (source != nullptr) {
        AudioSourceExtension::PlaySound(*source);
    }
}

} // namespace quorvale
