/*
 * Runs a ball from launch to impact. The flavour is read from the launch data before texture and
 * trail are chosen; a routine then shows the ball, sets it flying and gives it a collider. Contact
 * and death both lead to OnHitObject, which lets only the first call through and replaces the
 * trail with an impact effect. The player's flavour also explodes there, and the blast's trigger
 * contacts deal the weakened damage.
 */
#include "game/creatures/projectiles/MagicProjectile.h"

#include "engine/scene/GameObject.h"
#include "game/creatures/projectiles/ProjectileData.h"
#include "game/level/LevelAssets.h"

#include <algorithm>

namespace quorvale {

engine::Vec2 MagicProjectile::CalculatePosition(Direction direction) {
    switch (direction) {
    case Direction::UP:
        return {0.0f, 0.4f};
    case Direction::RIGHT:
        return {0.2f, 0.24f};
    case Direction::DOWN:
        return {0.0f, 0.1f};
    case Direction::LEFT:
        return {-0.2f, 0.24f};
    default:
        return {};
    }
}

CreatureProperties MagicProjectile::GetCreatureProperties() {
    // Settled first: the assembly that follows picks texture and trail by the flavour.
    const ProjectileData* data = GetProjectileData();
    // A ball without launch data counts as a monster's, so it flashes on impact but does not
    // explode.
    magicType = data != nullptr ? data->magicType : MagicType::MONSTER;
    CreatureProperties properties = ProjectileCreature::GetCreatureProperties();
    properties.initialMovementSpeed = MOVEMENT_SPEED;
    properties.initialScale = SCALE;
    return properties;
}

std::shared_ptr<const engine::Texture> MagicProjectile::GetTexture() {
    if (!assets) {
        return nullptr;
    }
    return magicType == MagicType::PLAYER ? assets->playerMagicProjectileTexture
                                          : assets->monsterMagicProjectileTexture;
}

void MagicProjectile::AddRequiredComponents() {
    ProjectileCreature::AddRequiredComponents();
    if (assets) {
        AddParticleSystem(magicType == MagicType::PLAYER ? assets->playerMagicProjectileParticleSystem
                                                         : assets->monsterMagicProjectileParticleSystem);
    }
}

void MagicProjectile::OnInitialized() {
    StartRoutine(Release());
    SetSpriteVisible(false);
}

void MagicProjectile::UpdateSortingOrder() {
    // The base settles the sprite's order first; the layers then copy it, as the other way round
    // they would keep the previous one.
    ProjectileCreature::UpdateSortingOrder();
    const engine::SpriteRenderer* sprite = spriteView.get();
    if (sprite == nullptr) {
        return;
    }
    for (const auto& layer : effectLayers_) {
        if (engine::ParticleSystem* system = layer.get()) {
            system->SetSortingOrder(sprite->sortingOrder());
        }
    }
}

void MagicProjectile::OnDeath() {
    // For a ball that has already hit something this does nothing, because OnHitObject returns on
    // `hitObject`.
    OnHitObject();
}

void MagicProjectile::OnCollisionEnter(const engine::Collision2D& collision) {
    if (hitObject) {
        return;
    }
    // The attack has to come before OnHitObject, which lowers the damage: the creature touched
    // takes the full value, the blast's victims 0.8 of it. Creatures that are no enemies stop the
    // ball too.
    if (CreatureController* creature = CreatureOf(collision)) {
        AttackIfIsEnemy(*creature, {.playHitSound = true, .triggerAnimation = true});
    }
    OnHitObject();
}

void MagicProjectile::OnHitObject() {
    if (hitObject) {
        return;
    }
    ProjectileCreature::OnHitObject();
    PlayLevelSound(assets ? assets->magicImpactAudioSource : nullptr);
    SetSpriteVisible(false);
    // The trail must stop now: ImpactEffect fills effectLayers_ with new layers, and from then on
    // StopEffect no longer reaches the old ones.
    StopEffect();
    // Lowered before the blast starts, since OnTriggerEnter attacks with the same state: a damage
    // of 0.5 leaves 0.4.
    state.attackDamage *= IMPACT_WEAKENING_FACTOR;
    state.attackRecoilIntensity *= IMPACT_WEAKENING_FACTOR;
    if (magicType == MagicType::PLAYER) {
        // The ball's own copy of its targets: the launcher's list stays as it is.
        std::erase(props.creaturesToAttack, CreatureId::MAGIC_PROJECTILE);
        Explode({.radius = BURST_RADIUS});
        StartRoutine(ShowBurst());
    }
    StartRoutine(ImpactEffect());
}

void MagicProjectile::OnTriggerEnter(engine::Collider2D& collider) {
    // Trigger contacts count only during the blast; at other times the ball hurts through
    // OnCollisionEnter alone.
    if (!state.exploding) {
        return;
    }
    CreatureController* creature = collider.gameObject().GetComponent<CreatureController>();
    if (creature != nullptr && creature != this) {
        AttackIfIsEnemy(*creature, {.triggerAnimation = true});
    }
}

// Replaces the tracked layers instead of adding to them. An earlier copy stays under the sprite's
// object but is no longer sorted or stopped from here. An empty template or a missing sprite
// object leaves the current effect as it is.
void MagicProjectile::AddParticleSystem(const engine::Prefab& particleSystem) {
    engine::GameObject* parent = spriteObject.get();
    if (!particleSystem || parent == nullptr) {
        return;
    }
    engine::GameObject& copy = scene().Instantiate(particleSystem, &parent->transform());
    effectLayers_.clear();
    for (engine::ParticleSystem* layer : copy.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        effectLayers_.emplace_back(layer);
    }
    engine::ParticleSystem* system = copy.GetComponent<engine::ParticleSystem>();
    particleSystemComponent = system;
    particleSystemRenderer = system;
    // The new layers start with the template's sorting order, so they are given the sprite's right
    // away.
    UpdateSortingOrder();
}

engine::Routine MagicProjectile::Release() {
    co_await engine::Wait(RELEASE_AFTER_SECONDS);
    PlayLevelSound(assets ? assets->magicAudioSource : nullptr);
    flying = true;
    SetSpriteVisible(true);
    PlayLevelSound(assets ? assets->bowAudioSource : nullptr);
    AddCircleShape({.radius = COLLIDER_RADIUS});
}

engine::Routine MagicProjectile::ImpactEffect() {
    if (assets) {
        AddParticleSystem(magicType == MagicType::PLAYER
                              ? assets->playerMagicProjectileImpactParticleSystem
                              : assets->monsterMagicProjectileImpactParticleSystem);
    }
    co_await engine::Wait(IMPACT_EFFECT_SECONDS);
    // During a blast the sprite belongs to ShowBurst, which plays the frames on it; hiding it here
    // could cut them short.
    if (!state.exploding) {
        SetSpriteVisible(false);
    }
    StopEffect();
}

engine::Routine MagicProjectile::ShowBurst() {
    // The blast's frames play on the ball's hidden sprite: it shows for the blast and hides again,
    // so that the last frame does not linger for the ball's stay.
    co_await engine::EndOfFrame();
    SetSpriteVisible(true);
    co_await engine::Wait(EXPLOSION_SECONDS);
    SetSpriteVisible(false);
}

void MagicProjectile::StopEffect() {
    for (const auto& layer : effectLayers_) {
        if (engine::ParticleSystem* system = layer.get()) {
            system->Stop();
        }
    }
}

} // namespace quorvale
