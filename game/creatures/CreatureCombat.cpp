// Combat and death of every creature: enemies, cooldowns, the reaction to a hit, damage, the death
// check, the smoke death with its loot, and explosions. The rest of the class is in
// CreatureController.cpp.
#include "game/creatures/CreatureController.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/RandomBool.h"
#include "game/core/RoutineTools.h"
#include "game/creatures/player/ItemCreature.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"

#include <algorithm>

namespace quorvale {
namespace {

constexpr engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color WHITE = engine::Color::White();

// Scatters loot: the engine's global generator of the game, for all creatures.
engine::Random& LootScatterRandom() {
    static engine::SceneRandom generator;
    return generator.get();
}

} // namespace

// Enemies are listed by kind, not by individual, and the relation runs one way: a kind found in
// this creature's list need not list this one in return.
bool CreatureController::WouldAttackCreature(const CreatureController& creature) const {
    return std::find(props.creaturesToAttack.begin(), props.creaturesToAttack.end(),
                     creature.serializable.id) != props.creaturesToAttack.end();
}

void CreatureController::AttackIfIsEnemy(CreatureController& creature, const AttackOptions& options) {
    if (!WouldAttackCreature(creature)) {
        return;
    }
    engine::Animator* current = animator.get();
    // An exploding bomb or magic ball runs the explosion's animator, which has no strike to play.
    if (options.triggerAnimation && current != nullptr && serializable.id != CreatureId::PLAYER &&
        current->HasParameter("attack", engine::AnimatorParameterType::Trigger)) {
        current->SetTrigger("attack");
    }
    // The hit lands within this call and does not wait for the strike animation. The target then
    // reads damage, recoil and critical chance from this creature's state.
    creature.OnGotAttacked(*this, options.playHitSound);
}

// AttackIfIsEnemy does not look at canAttack, so the code that decides on a strike must test it
// and then call this. The flag falls before the routine starts, which makes a repeated call during
// the cooldown do nothing.
void CreatureController::AttackCooldown() {
    if (state.canAttack) {
        state.canAttack = false;
        StartRoutine(AttackCooldownRoutine());
    }
}

engine::Routine CreatureController::AttackCooldownRoutine() {
    state.attackCooldownProgress = 1.0f;
    // The stored value runs backwards, from 1 at the start to 0 when ready: a reported 0.25 is
    // stored as 0.75.
    auto showProgress = [this](float elapsed) { state.attackCooldownProgress = 1.0f - elapsed; };
    co_await RoutineTools::Progress(state.attackCooldownInSeconds, showProgress);
    state.attackCooldownProgress = 0.0f;
    state.canAttack = true;
}

bool CreatureController::IsAttackable() const {
    return props.attackable && !state.hitCooldown;
}

void CreatureController::OnGotAttacked(CreatureController& attacker, bool playHitSound) {
    const engine::Vec2 attackerPosition = attacker.transform().position().xy();
    const float intensity = attacker.state.attackRecoilIntensity;
    // A dead, immortal, unattackable or recently hit creature is still pushed, but gets no sound,
    // tint, health bar or damage.
    if (state.dead || !IsAttackable() || props.immortal) {
        StartRoutine(PushBackRoutine(attackerPosition, intensity));
        return;
    }
    if (playHitSound) {
        PlaySound(props.hitSound);
    }
    // AddCreatureHealthBar creates the bar hidden, so the first hit that counts reveals it.
    if (engine::GameObject* bar = healthBar.get()) {
        bar->SetActive(true);
    }
    ResetVelocity();
    // Closes the window to the next hit only. TakeDamage below does not test hitCooldown, so the
    // present hit still counts.
    StartRoutine(HitCooldownRoutine());
    StartRoutine(DamageTintRoutine());
    StartRoutine(PushBackRoutine(attackerPosition, intensity));
    TakeDamage(attacker);
}

engine::Routine CreatureController::HitCooldownRoutine() {
    state.hitCooldown = true;
    co_await engine::Wait(props.hitCooldownInSeconds);
    state.hitCooldown = false;
}

// Ends on white rather than on the colour the sprite had before, so any other tint is lost after a
// hit.
engine::Routine CreatureController::DamageTintRoutine() {
    SetTint(RED);
    co_await engine::Wait(HIT_TINT_SECONDS);
    SetTint(WHITE);
}

// The push grows with the distance to the attacker on purpose: it is not normalised.
engine::Routine CreatureController::PushBackRoutine(engine::Vec2 attackerPosition, float intensity) {
    // Only an enabled, solid collider on a body that is not static is pushed. DisableMovement
    // makes the body static, so a creature already turning to smoke stays where it is.
    engine::Collider2D* collider = defaultCollider.get();
    engine::Rigidbody2D* body = rb2D.get();
    if (collider == nullptr || !collider->enabled() || collider->isTrigger() || !props.receivesRecoil ||
        body == nullptr || body->bodyType() == engine::RigidbodyType2D::Static) {
        co_return;
    }
    // Move clears the velocity and sets the position in each fixed step, which would cancel the
    // push, so it is paused for the length of the recoil.
    state.shouldMove = false;
    body->SetVelocity({});
    const engine::Vec2 position = transform().position().xy();
    // The mass factor cancels the body's own mass. With the attacker at (0, 0), this creature at
    // (2, 0), intensity 3 and mass 100, the force is 600 along x and the acceleration 6, the same
    // as for mass 1.
    body->AddForce((position - attackerPosition) * intensity * body->mass());
    co_await engine::Wait(RECOIL_MOVEMENT_PAUSE_SECONDS);
    state.shouldMove = true;
}

void CreatureController::TakeDamage(CreatureController& attacker) {
    float damage = CalculateDamageFromAttacker(attacker);
    // The chance belongs to the attacker but is rolled with the victim's generator. Creatures that
    // take no critical hits skip the roll and so leave their random sequence untouched.
    if (props.receivesCriticalHit &&
        RandomBool::Generate(random, attacker.state.criticalHitProbabilityPercentage)) {
        if (LevelManager* level = levelManager.get()) {
            level->DisplayCriticalHitText(transform().position());
        }
        damage *= CRITICAL_HIT_DAMAGE_FACTOR;
    }
    // Health stops at zero: 5 health against a critical hit of 3 doubled to 6 gives 0, not -1.
    state.health = std::max(0.0f, state.health - damage);
}

float CreatureController::CalculateDamageFromAttacker(CreatureController& creature) {
    return creature.state.attackDamage;
}

void CreatureController::EnsureAlive() {
    // The threshold treats a tiny float remainder as death: 0.005 health is below 0.01 and counts
    // as dead.
    if (!state.dead && state.health <= DEATH_HEALTH_THRESHOLD && !props.immortal) {
        state.health = 0.0f;
        // Set before OnDeath, so the level and any override already see a dead creature, and the
        // next frame cannot start a second death.
        state.dead = true;
        OnDeath();
    }
}

void CreatureController::OnDeath() {
    if (LevelManager* level = levelManager.get()) {
        level->OnCreatureDeath(*this);
    }
    state.dead = true;
    StartDyingAnimation();
}

// An override that does not end in the smoke routine must see to removal and loot itself, because
// both happen at the end of SmokeDeathRoutine.
void CreatureController::StartDyingAnimation() {
    PlaySmokeDeathAnimation(true);
}

std::optional<std::vector<CreatureId>> CreatureController::GetLootItems() {
    return std::nullopt;
}

void CreatureController::PlaySmokeDeathAnimation(bool flickerBefore) {
    StartRoutine(SmokeDeathRoutine(flickerBefore));
}

engine::Routine CreatureController::SmokeDeathRoutine(bool flickerBefore) {
    SetTint(WHITE);
    if (flickerBefore) {
        co_await engine::Wait(DEATH_FLICKER_STEP_SECONDS);
        // The sprite is looked up again after each wait, since it may have gone in the meantime.
        if (engine::SpriteRenderer* sprite = spriteView.get()) {
            sprite->SetEnabled(false);
        }
        co_await engine::Wait(DEATH_FLICKER_STEP_SECONDS);
        if (engine::SpriteRenderer* sprite = spriteView.get()) {
            sprite->SetEnabled(true);
        }
        co_await engine::Wait(DEATH_FLICKER_STEP_SECONDS);
    }
    PlaySound(props.deathSound);
    // Collider and body stay active through the flicker of 3 x 0.1 seconds; only the smoke stands
    // still and lets others pass.
    DisableMovement();
    DisableCollision();
    if (engine::GameObject* bar = healthBar.get()) {
        scene().Destroy(*bar);
    }
    SetScale(DEATH_SMOKE_SCALE);
    SetSpriteLayer(SortingLayerId::GROUND);
    ReplaceAnimator(assets ? assets->smokeAnimator : nullptr).SetSpeed(1.0f);
    co_await engine::Wait(DEATH_SMOKE_SECONDS);
    RemoveFromLevel();
    // Runs after RemoveFromLevel and still reads this creature's position and level, so removal
    // must leave the object usable until this step ends.
    DropLoot();
}

void CreatureController::DropLoot() {
    const std::optional<std::vector<CreatureId>> loot = GetLootItems();
    LevelManager* level = levelManager.get();
    if (!loot || loot->empty() || level == nullptr) {
        return;
    }
    if (assets) {
        PlaySound(assets->lootAudioSource);
    }
    // Items scatter around the rounded cell, not the exact spot: a creature at (3.4, 7.8) gives
    // cell (3, 8), so x falls between 2.5 and 3.5 and y between 7.5 and 8.5.
    const engine::Vec2 cell = GetIntRoundedPosition();
    engine::Random& scatter = LootScatterRandom();
    for (CreatureId id : *loot) {
        SerializableCreature item;
        item.id = id;
        item.x = cell.x + scatter.Range(-LOOT_SCATTER, LOOT_SCATTER);
        item.y = cell.y + scatter.Range(-LOOT_SCATTER, LOOT_SCATTER);
        if (CreatureController* created = level->AddCreature(item, false)) {
            if (auto* dropped = dynamic_cast<ItemCreature*>(created)) {
                // Flickering from second 12 gives three seconds of notice before the removal at
                // second 15. Loot of another kind vanishes without it.
                dropped->FlickerAfterSeconds(LOOT_FLICKER_AFTER_SECONDS);
            }
            created->RemoveFromLevelAfterSeconds(LOOT_REMOVE_AFTER_SECONDS);
        }
    }
}

void CreatureController::Explode(const ExplosionOptions& options) {
    StartRoutine(ExplosionRoutine(options));
}

// Takes the options by value, because the routine outlives the reference that Explode was given.
engine::Routine CreatureController::ExplosionRoutine(ExplosionOptions options) {
    // Puts the rest off to the end of the frame, so the collider is not destroyed while the caller
    // of Explode is still running.
    co_await engine::EndOfFrame();
    if (options.flickerBefore) {
        // Five steps of 0.15 seconds give a warning of 0.75 seconds before the blast.
        for (const engine::Color tint : {RED, WHITE, RED, WHITE, RED}) {
            SetTint(tint);
            co_await engine::Wait(EXPLOSION_FLICKER_STEP_SECONDS);
        }
        SetTint(WHITE);
    }
    state.exploding = true;
    if (options.playSound && assets) {
        PlaySound(assets->explosionAudioSource);
    }
    if (engine::Collider2D* old = defaultCollider.get()) {
        scene().DestroyImmediate(*old);
    }
    // Starts at radius zero as a trigger, so it reports overlaps without shoving anyone. It also
    // becomes the default collider in place of the one just destroyed.
    engine::CircleCollider2D& blast = AddCircleShape({.isTrigger = true, .radius = 0.0f});
    DisableMovement();
    SetScale(options.radius);
    SetSpriteLayer(SortingLayerId::GROUND);
    ReplaceAnimator(assets ? assets->explosionAnimator : nullptr);
    // A fast burst that slows at its edge (ease-out): most victims are caught in the first frames.
    const engine::Weak<engine::CircleCollider2D> growing(blast);
    for (float elapsed = 0.0f; elapsed < EXPLOSION_SECONDS; elapsed += engine::Time::deltaTime()) {
        if (engine::CircleCollider2D* circle = growing.get()) {
            const float remaining = 1.0f - elapsed / EXPLOSION_SECONDS;
            // Halfway, at 0.25 of 0.5 seconds, remaining is 0.5 and the radius is already 0.9 x (1
            // - 0.125) = 0.7875.
            circle->SetRadius(EXPLOSION_TRIGGER_RADIUS * (1.0f - remaining * remaining * remaining));
        }
        co_await engine::NextFrame();
    }
    if (engine::CircleCollider2D* circle = growing.get()) {
        // The loop ends without a step at exactly the full time, so the final radius is set here.
        circle->SetRadius(EXPLOSION_TRIGGER_RADIUS);
    }
    // Without deleteAfter the creature stays frozen with its trigger at full size, and removal is
    // left to other code. The blast itself neither calls OnDeath nor drops loot.
    if (options.deleteAfter) {
        LevelManager* level = levelManager.get();
        if (CreaturesManager* creatures = level != nullptr ? level->creaturesManager.get() : nullptr) {
            creatures->Delete(*this);
        } else {
            scene().Destroy(gameObject());
        }
    }
}

} // namespace quorvale
