#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/Direction.h"
#include "game/creatures/projectiles/ProjectileCreature.h"

namespace quorvale {

// The throwing star: invisible for a moment after the throw, then spinning until it stops.
class ShurikenProjectile : public ProjectileCreature {
public:
    static constexpr float SCALE = 0.45f;
    static constexpr float RELEASE_AFTER_SECONDS = 0.1f;
    static constexpr float COLLIDER_RADIUS = 0.55f;
    // Degrees per second; stars thrown into the upper right quarter spin the other way.
    static constexpr float SPIN_DEGREES_PER_SECOND = 1500.0f;
    static constexpr float STAY_AFTER_HIT_SECONDS = 1.0f;

    // Rotation rate of the sprite in degrees per second about each axis; only z turns a 2D sprite.
    engine::Vec3 rotationDirection;

    // Where the star starts, from the launcher's position, for the launcher's facing.
    static engine::Vec2 CalculatePosition(Direction direction);

    CreatureProperties GetCreatureProperties() override;
    std::shared_ptr<const engine::Texture> GetTexture() override;
    void OnInitialized() override;
    void OnHitObject() override;
    float RemoveFromLevelAfterSecondsOnHitObject() override { return STAY_AFTER_HIT_SECONDS; }
    void Update() override;

private:
    engine::Routine Release();
};

} // namespace quorvale
