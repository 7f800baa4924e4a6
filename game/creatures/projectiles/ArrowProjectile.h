#pragma once

#include "engine/core/Routine.h"
#include "game/core/Direction.h"
#include "game/creatures/projectiles/ProjectileCreature.h"

namespace quorvale {

// The bow's arrow: drawn back for a moment, then loosed. Its box first covers the whole arrow and
// then shrinks to the tip, so that it sticks where the tip meets a wall.
class ArrowProjectile : public ProjectileCreature {
public:
    static constexpr float RELEASE_AFTER_SECONDS = 0.2f;
    // Share of the flight speed at which the arrow creeps back while the bow is drawn.
    static constexpr float DRAW_BACK_FACTOR = -0.25f;
    static constexpr engine::Vec2 RELEASE_BOX_SIZE{0.94f, 0.33f};
    static constexpr float TIP_BOX_AFTER_SECONDS = 0.01f;
    static constexpr engine::Vec2 TIP_BOX_SIZE{0.2f, 0.33f};
    static constexpr engine::Vec2 TIP_BOX_OFFSET{0.38f, 0.0f};
    static constexpr float STAY_AFTER_HIT_SECONDS = 1.0f;

    engine::Weak<engine::BoxCollider2D> defaultBoxShape;

    // Where the arrow starts, from the launcher's position, for the launcher's facing.
    static engine::Vec2 CalculatePosition(Direction direction);

    std::shared_ptr<const engine::Texture> GetTexture() override;
    engine::Vec2 GetMovementVelocity() override;
    void OnInitialized() override;
    void OnHitObject() override;
    float RemoveFromLevelAfterSecondsOnHitObject() override { return STAY_AFTER_HIT_SECONDS; }
    // Gone at once: no smoke, nothing told to the level.
    void OnDeath() override;

private:
    engine::Routine Release();
};

} // namespace quorvale
