/*
 * Hides the star at launch, then shows it, sets it flying and adds its collider after a short
 * delay. The base class turns the whole object along the flight, while Update spins only the
 * sprite's object, so the spin leaves the flight direction alone. It ends once `hitObject` is set.
 */
#include "game/creatures/projectiles/ShurikenProjectile.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/level/LevelAssets.h"

#include <cmath>

namespace quorvale {

engine::Vec2 ShurikenProjectile::CalculatePosition(Direction direction) {
    switch (direction) {
    case Direction::UP:
        return {-0.4f, 0.4f};
    case Direction::RIGHT:
        return {0.2f, 0.27f};
    case Direction::DOWN:
        return {0.4f, 0.1f};
    case Direction::LEFT:
        return {-0.2f, 0.27f};
    default:
        return {};
    }
}

CreatureProperties ShurikenProjectile::GetCreatureProperties() {
    CreatureProperties properties = ProjectileCreature::GetCreatureProperties();
    properties.initialScale = SCALE;
    return properties;
}

std::shared_ptr<const engine::Texture> ShurikenProjectile::GetTexture() {
    return assets ? assets->shurikenProjectileTexture : nullptr;
}

void ShurikenProjectile::OnInitialized() {
    SetSpriteVisible(false);
    rotationDirection = {0.0f, 0.0f, SPIN_DEGREES_PER_SECOND};
    // Needs the flying direction to be set already. Both ends belong to the quarter: 0 and 90 spin
    // at -1500, while -90 and 180 spin at 1500.
    if (flyingDirectionDegrees >= 0.0f && flyingDirectionDegrees <= 90.0f) {
        rotationDirection = rotationDirection * -1.0f;
    }
    StartRoutine(Release());
}

void ShurikenProjectile::OnHitObject() {
    ProjectileCreature::OnHitObject();
    PlayLevelSound(assets ? assets->wallHitAudioSource : nullptr);
}

void ShurikenProjectile::Update() {
    ProjectileCreature::Update();
    engine::GameObject* sprite = spriteObject.get();
    if (hitObject || sprite == nullptr) {
        return;
    }
    engine::Transform& spinning = sprite->transform();
    // Keeps the angle within one turn and preserves its sign: 350 + 1500 * 0.02 = 380 becomes 20,
    // and -380 becomes -20.
    spinning.SetLocalRotation(
        std::fmod(spinning.localRotation() + rotationDirection.z * engine::Time::deltaTime(), 360.0f));
}

engine::Routine ShurikenProjectile::Release() {
    co_await engine::Wait(RELEASE_AFTER_SECONDS);
    SetSpriteVisible(true);
    flying = true;
    PlayLevelSound(assets ? assets->bowAudioSource : nullptr);
    AddCircleShape({.radius = COLLIDER_RADIUS});
}

} // namespace quorvale
