#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/creatures/CreatureController.h"

#include <memory>

namespace engine {
class AudioSource;
}

namespace quorvale {

class ProjectileData;

// A creature that flies straight at a fixed angle, hurts the first enemy it touches and stops at
// anything else. Kinds add their collider when they are released, a moment after the launch, so
// that the launcher can register what the projectile must pass through first.
class ProjectileCreature : public CreatureController {
public:
    static constexpr float MOVEMENT_SPEED = 10.0f;
    static constexpr float MAX_HEALTH = 0.1f;
    // Without launch data a projectile flies up.
    static constexpr float DEFAULT_FLYING_DIRECTION_DEGREES = 90.0f;
    // Projectiles pass the world's border walls; this far beyond the level's edge they are gone,
    // so that shots into the open do not pile up for the rest of the round.
    static constexpr float OUTSIDE_LEVEL_REMOVAL_DISTANCE = 10.0f;

    engine::Vec2 flyingDirectionVector;
    float flyingDirectionDegrees = 0.0f;
    engine::Weak<CreatureController> summoner;
    bool flying = false;
    bool hitObject = false;

    // A solid contact began. Runs after the physics step; a stopped projectile has no collider
    // left, so it is called for the first contact only.
    void OnCollisionEnter(const engine::Collision2D& collision) override;
    // The projectile stops where it is and is removed after its stay time.
    virtual void OnHitObject();
    // How long a stopped projectile stays.
    virtual float RemoveFromLevelAfterSecondsOnHitObject() { return 0.0f; }
    virtual std::shared_ptr<const engine::Texture> GetTexture() = 0;

    CreatureProperties GetCreatureProperties() override;
    void InitializeCreaturePrefs() override;
    void AddRequiredComponents() override;
    engine::Vec2 GetMovementVelocity() override;
    void HandleMovement() override;

    // Turns the whole projectile, so sprite and colliders point along the flight.
    void SetFlyingDirection(float degrees);
    // Projectiles fly over the front faces of walls.
    void IgnoreFake3dTileColliders();

protected:
    // Null when the record carries no launch data.
    const ProjectileData* GetProjectileData() const;
    // The creature hit by a contact: the one on the other body's object, if any.
    static CreatureController* CreatureOf(const engine::Collision2D& collision);
    bool IsProjectileOfSameSummoner(const CreatureController& creature) const;
    // Through the player's sound setting; nothing for a level without that sound.
    static void PlayLevelSound(const engine::Weak<engine::AudioSource>& sound);
    void SetSpriteVisible(bool visible);
};

} // namespace quorvale
