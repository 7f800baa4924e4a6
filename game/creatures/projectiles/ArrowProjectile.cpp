/*
 * Takes the arrow through three stages in one routine: it creeps back without a collider, flies
 * with a box over its whole length, then keeps only a box at the tip. The routine's `flying` flag
 * switches the velocity from backwards to forwards. A contact goes through the base class, which
 * stops the arrow and starts its stay time.
 */
#include "game/creatures/projectiles/ArrowProjectile.h"

#include "game/level/LevelAssets.h"

namespace quorvale {

engine::Vec2 ArrowProjectile::CalculatePosition(Direction direction) {
    switch (direction) {
    case Direction::UP:
        return {-0.3f, 0.95f};
    case Direction::RIGHT:
        return {0.9f, 0.27f};
    case Direction::DOWN:
        return {0.32f, -0.52f};
    case Direction::LEFT:
        return {-0.9f, 0.27f};
    default:
        return {};
    }
}

std::shared_ptr<const engine::Texture> ArrowProjectile::GetTexture() {
    return assets ? assets->arrowProjectileTexture : nullptr;
}

engine::Vec2 ArrowProjectile::GetMovementVelocity() {
    // Drawn for a flight to the right, (1, 0) becomes (-0.25, 0).
    return flying ? flyingDirectionVector : flyingDirectionVector * DRAW_BACK_FACTOR;
}

void ArrowProjectile::OnInitialized() {
    StartRoutine(Release());
}

void ArrowProjectile::OnHitObject() {
    ProjectileCreature::OnHitObject();
    PlayLevelSound(assets ? assets->wallHitAudioSource : nullptr);
}

void ArrowProjectile::OnDeath() {
    RemoveFromLevel();
}

engine::Routine ArrowProjectile::Release() {
    co_await engine::Wait(RELEASE_AFTER_SECONDS);
    flying = true;
    PlayLevelSound(assets ? assets->bowAudioSource : nullptr);
    defaultBoxShape = AddBoxShape({.size = RELEASE_BOX_SIZE});
    co_await engine::Wait(TIP_BOX_AFTER_SECONDS);
    // A hit during the wait may have taken the box away, so the weak handle is asked again.
    if (engine::BoxCollider2D* box = defaultBoxShape.get()) {
        box->SetSize(TIP_BOX_SIZE);
        box->SetOffset(TIP_BOX_OFFSET);
    }
}

} // namespace quorvale
