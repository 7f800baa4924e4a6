/*
 * Holds the flight, contact and removal that projectiles share. Launch data in the record's prefs
 * supplies attack values, angle and summoner, with fallbacks when there is none. The base velocity
 * stays zero and the level's edge goes unchecked until a subclass sets `flying`. A contact is then
 * sorted by what was touched, and OnHitObject ends the flight, marks it with `hitObject` and
 * schedules the removal.
 */
#include "game/creatures/projectiles/ProjectileCreature.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/creatures/projectiles/ProjectileData.h"
#include "game/level/LevelManager.h"
#include "game/level/TilesManager.h"
#include "game/ui/common/AudioSourceExtension.h"

#include <cmath>

namespace quorvale {

CreatureProperties ProjectileCreature::GetCreatureProperties() {
    CreatureProperties properties;
    properties.attackable = true;
    properties.canBypassWorldBorders = true;
    properties.maxHealth = MAX_HEALTH;
    properties.initialMovementSpeed = MOVEMENT_SPEED;
    properties.initialAttackDamage = 0.0f;
    // Without launch data the damage stays 0, and recoil, critical chance and targets keep the
    // defaults of CreatureProperties.
    if (const ProjectileData* data = GetProjectileData()) {
        properties.initialAttackDamage = data->initialAttackDamage;
        properties.initialAttackRecoilIntensity = data->initialAttackRecoilIntensity;
        properties.initialCriticalHitProbabilityPercentage = data->initialCriticalHitProbabilityPercentage;
        properties.creaturesToAttack = data->creaturesToAttack;
    }
    return properties;
}

void ProjectileCreature::InitializeCreaturePrefs() {
    if (const ProjectileData* data = GetProjectileData()) {
        SetFlyingDirection(data->flyingDirectionDegrees);
        summoner = data->summoner;
    } else {
        SetFlyingDirection(DEFAULT_FLYING_DIRECTION_DEGREES);
    }
}

void ProjectileCreature::AddRequiredComponents() {
    // Registered while there is no collider yet, so that the one added at release passes the wall
    // fronts from its first step.
    IgnoreFake3dTileColliders();
    AddSprite(GetTexture(), SortingLayerId::GAME_ELEMENTS, true);
    AddPhysicsBody({});
}

engine::Vec2 ProjectileCreature::GetMovementVelocity() {
    return flying ? flyingDirectionVector : engine::Vec2{};
}

void ProjectileCreature::HandleMovement() {
    CreatureController::HandleMovement();
    const LevelManager* level = levelManager.get();
    if (level == nullptr || !flying) {
        return;
    }
    const engine::Vec2 at = transform().position().xy();
    const float margin = OUTSIDE_LEVEL_REMOVAL_DISTANCE;
    // The level spans 0 to its width and height. In one 20 wide, a projectile goes once x is below
    // -10 or above 30; at exactly 30 it stays.
    if (at.x < -margin || at.y < -margin || at.x > static_cast<float>(level->width) + margin ||
        at.y > static_cast<float>(level->height) + margin) {
        RemoveFromLevel();
    }
}

void ProjectileCreature::SetFlyingDirection(float degrees) {
    flyingDirectionDegrees = degrees;
    transform().SetRotation(degrees);
    const float radians = degrees * engine::kDegToRad;
    // The vector has length 1, so the angle does not change the speed: 90 degrees gives about (0,
    // 1).
    flyingDirectionVector = {std::cos(radians), std::sin(radians)};
}

void ProjectileCreature::IgnoreFake3dTileColliders() {
    LevelManager* level = levelManager.get();
    TilesManager* tiles = level != nullptr ? level->tilesManager.get() : nullptr;
    if (tiles == nullptr) {
        return;
    }
    for (const auto& listed : tiles->tiles) {
        const TileController* tile = listed.get();
        // Null for a listed tile that is gone or has no front face; such tiles are skipped.
        engine::Collider2D* front =
            tile != nullptr && tile->tileData.fake3dFront ? tile->defaultCollider.get() : nullptr;
        if (front != nullptr) {
            AddColliderToIgnore(*front);
        }
    }
}

void ProjectileCreature::OnCollisionEnter(const engine::Collision2D& collision) {
    // Contacts with two things in one step arrive together; only the first one counts.
    if (hitObject) {
        return;
    }
    if (CreatureController* creature = CreatureOf(collision)) {
        // Returning before OnHitObject keeps this projectile flying, so shots of one launcher do
        // not stop each other.
        if (IsProjectileOfSameSummoner(*creature)) {
            return;
        }
        if (WouldAttackCreature(*creature)) {
            AttackIfIsEnemy(*creature, {.playHitSound = true, .triggerAnimation = true});
            // An enemy hit removes the projectile without its stay time. Control still goes on to
            // OnHitObject, so `hitObject` is set and a subclass's impact sound plays here as well.
            RemoveFromLevel();
        }
    }
    OnHitObject();
}

void ProjectileCreature::OnHitObject() {
    hitObject = true;
    DisableMovement();
    DisableCollision();
    // The virtual call picks the stay: 0 by default, 1 second for arrows and stars, 10 for magic
    // balls.
    RemoveFromLevelAfterSeconds(RemoveFromLevelAfterSecondsOnHitObject());
}

const ProjectileData* ProjectileCreature::GetProjectileData() const {
    // The cast yields null both for missing prefs and for prefs of another kind, so callers need a
    // single check.
    return dynamic_cast<const ProjectileData*>(serializable.prefs.get());
}

CreatureController* ProjectileCreature::CreatureOf(const engine::Collision2D& collision) {
    // A collider may sit on a different object than its body, so the body's object is preferred; a
    // collider without a body is asked directly.
    const engine::GameObject& other =
        collision.rigidbody != nullptr ? collision.rigidbody->gameObject() : collision.collider->gameObject();
    return other.GetComponent<CreatureController>();
}

bool ProjectileCreature::IsProjectileOfSameSummoner(const CreatureController& creature) const {
    const auto* projectile = dynamic_cast<const ProjectileCreature*>(&creature);
    return projectile != nullptr && projectile->summoner == summoner;
}

void ProjectileCreature::PlayLevelSound(const engine::Weak<engine::AudioSource>& sound) {
    if (engine::AudioSource* source = sound.get()) {
        AudioSourceExtension::PlaySound(*source);
    }
}

void ProjectileCreature::SetSpriteVisible(bool visible) {
    if (engine::SpriteRenderer* sprite = spriteView.get()) {
        sprite->SetEnabled(visible);
    }
}

} // namespace quorvale
