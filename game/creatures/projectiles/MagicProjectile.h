#pragma once

#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/core/Direction.h"
#include "game/core/MagicType.h"
#include "game/creatures/projectiles/ProjectileCreature.h"

#include <vector>

namespace quorvale {

// The magic ball with its particle trail. The hero's flavour bursts where it stops and hurts what
// the blast reaches; the skeletons' flavour only flashes.
class MagicProjectile : public ProjectileCreature {
public:
    static constexpr float MOVEMENT_SPEED = 7.0f;
    static constexpr float SCALE = 0.7f;
    static constexpr float COLLIDER_RADIUS = 0.45f;
    static constexpr float RELEASE_AFTER_SECONDS = 0.1f;
    static constexpr float STAY_AFTER_HIT_SECONDS = 10.0f;
    // What is left of damage and recoil for the burst.
    static constexpr float IMPACT_WEAKENING_FACTOR = 0.8f;
    static constexpr float BURST_RADIUS = 1.2f;
    static constexpr float IMPACT_EFFECT_SECONDS = 0.1f;

    // The trail, after stopping the impact effect.
    engine::Weak<engine::ParticleSystem> particleSystemComponent;
    engine::Weak<engine::Renderer> particleSystemRenderer;
    MagicType magicType = MagicType::MONSTER;

    // Where the ball starts, from the launcher's position, for the launcher's facing.
    static engine::Vec2 CalculatePosition(Direction direction);

    CreatureProperties GetCreatureProperties() override;
    std::shared_ptr<const engine::Texture> GetTexture() override;
    void AddRequiredComponents() override;
    void OnInitialized() override;
    void UpdateSortingOrder() override;
    // A killed ball stops and flashes like one that hit something.
    void OnDeath() override;
    // Unlike arrows, a ball does not spare the launcher's other projectiles.
    void OnCollisionEnter(const engine::Collision2D& collision) override;
    // Runs once per ball, whatever stopped it: a second run would weaken the burst to 0.64, restart
    // the blast and leave the first impact effect emitting until the ball is removed.
    void OnHitObject() override;
    float RemoveFromLevelAfterSecondsOnHitObject() override { return STAY_AFTER_HIT_SECONDS; }
    // The burst: only the blast's circle is a trigger.
    void OnTriggerEnter(engine::Collider2D& collider) override;

    // A copy of the effect template under the sprite's object; the fields then point at it.
    void AddParticleSystem(const engine::Prefab& particleSystem);

private:
    engine::Routine Release();
    engine::Routine ImpactEffect();
    engine::Routine ShowBurst();
    // Every layer of the current effect stops; their particles live out their time.
    void StopEffect();

    // Each effect may have several layers of particles; they all draw and stop together.
    std::vector<engine::Weak<engine::ParticleSystem>> effectLayers_;
};

} // namespace quorvale
