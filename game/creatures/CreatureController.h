#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/core/CreatureId.h"
#include "game/core/SortingLayerId.h"
#include "game/creatures/CreatureOptions.h"
#include "game/creatures/CreatureProperties.h"
#include "game/creatures/CreatureState.h"
#include "game/level/SerializableCreature.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvale {

class LevelAssets;
class LevelManager;
class MonsterCreature;

// The base of everything on the level that is not a tile. A creature is one scene object with one
// component of a class derived from this, made by CreatureSpecification from its record. Kinds
// build their parts in AddRequiredComponents with the assembly operations below.
class CreatureController : public engine::Component {
public:
    static constexpr float DEATH_HEALTH_THRESHOLD = 0.01f;
    static constexpr float CRITICAL_HIT_DAMAGE_FACTOR = 2.0f;
    static constexpr float HIT_TINT_SECONDS = 0.4f;
    static constexpr float RECOIL_MOVEMENT_PAUSE_SECONDS = 0.2f;
    static constexpr float DEATH_FLICKER_STEP_SECONDS = 0.1f;
    static constexpr float DEATH_SMOKE_SCALE = 1.1f;
    static constexpr float DEATH_SMOKE_SECONDS = 0.5f;
    static constexpr float LOOT_SCATTER = 0.5f;
    static constexpr int LOOT_FLICKER_AFTER_SECONDS = 12;
    static constexpr float LOOT_REMOVE_AFTER_SECONDS = 15.0f;
    static constexpr float EXPLOSION_FLICKER_STEP_SECONDS = 0.15f;
    static constexpr float EXPLOSION_SECONDS = 0.5f;
    // The local radius the blast's trigger circle grows to; the creature's scale multiplies it.
    static constexpr float EXPLOSION_TRIGGER_RADIUS = 0.9f;
    static constexpr float SHADOW_OFFSET_Y = -0.4f;
    static constexpr float BOX_EDGE_RADIUS = 0.025f;
    static constexpr float FAKE_KINEMATIC_MASS = 100.0f;
    // Creatures slide along whatever they walk into: every movement rule here steers by wanted
    // velocity and expects a blocked axis to leave the other one free.
    static constexpr float SHAPE_FRICTION = 0.0f;
    static constexpr const char* HEALTH_BAR_OBJECT_NAME = "CreatureHealthBar";

    // The record the creature was made from; its id is the creature's kind.
    SerializableCreature serializable;
    // The creature's own generator, seeded at construction by randomSeedGenerator().
    engine::Random random;
    engine::Weak<LevelManager> levelManager;
    engine::Weak<LevelAssets> assets;
    engine::Weak<engine::Rigidbody2D> rb2D;
    engine::Weak<engine::SpriteRenderer> spriteView;
    // Always the last box or circle added through AddBoxShape / AddCircleShape.
    engine::Weak<engine::Collider2D> defaultCollider;
    engine::Weak<engine::Animator> animator;
    engine::Weak<engine::GameObject> healthBar;
    engine::Weak<engine::GameObject> spriteObject;
    engine::Weak<engine::BoxCollider2D> attackRangeCollider;
    CreatureProperties props;
    CreatureState state;

    CreatureController();

    // Hands out the seeds of the creatures' generators. It takes its own seed from the process
    // seed source at its first use in each scene, which is the clock unless the run was given a
    // seed.
    static engine::Random& randomSeedGenerator();

    // Runs right after the component is attached, before the creature joins the creature list.
    // Overrides call the base.
    virtual void Initialize(const SerializableCreature& creature);
    // Builds props and state; overrides do their own preparation first, then call the base.
    virtual void InitializeCreatureData();
    // A fresh record of the kind's fixed values. The level and the assets are already known.
    virtual CreatureProperties GetCreatureProperties() = 0;
    // The last step of Initialize; the creature's parts exist.
    virtual void OnInitialized() {}
    // Reads kind-specific data from serializable.prefs, after props and state exist.
    virtual void InitializeCreaturePrefs() {}
    virtual void GetRequiredComponents();
    // Builds sprite, body, colliders and extras. Add an attack range before the body collider:
    // every shape added becomes the default collider.
    virtual void AddRequiredComponents() = 0;
    // Hits the creature when it is one of the kinds this one attacks. Starts no cooldown.
    virtual void AttackIfIsEnemy(CreatureController& creature, const AttackOptions& options);
    virtual engine::CircleCollider2D& AddCircleShape(const CircleShapeOptions& options);
    // Per-frame decisions; skipped while dead or frozen.
    virtual void HandleInput() {}
    // Runs once, from EnsureAlive, when the creature has died.
    virtual void OnDeath();
    virtual void StartDyingAnimation();
    // What the creature leaves behind; none by default.
    virtual std::optional<std::vector<CreatureId>> GetLootItems();
    virtual float CalculateDamageFromAttacker(CreatureController& creature);
    // The reaction to a hit; death is only decided in the next frame's EnsureAlive.
    virtual void OnGotAttacked(CreatureController& attacker, bool playHitSound);
    // Once per fixed physics step; overrides usually extend the base.
    virtual void HandleMovement();
    // The velocity wanted this step, before speed.
    virtual engine::Vec2 GetMovementVelocity();
    // Runs when the component is attached, before Initialize: nothing of the creature exists yet.
    void Awake() override {}
    // A collider entered the attack-range trigger.
    virtual void OnAttackRangeCollision(engine::Collider2D&) {}
    // The jam rule asks this of every creature a monster touches, every step; a cast would cost more.
    virtual MonsterCreature* AsMonster() { return nullptr; }
    void FixedUpdate() override;
    void Update() override;
    virtual void UpdateSortingOrder();
    void Start() final;

    // Assembly.
    engine::SpriteRenderer& AddSprite(std::shared_ptr<const engine::Texture> texture, SortingLayerId layerId,
                                      bool addAsChildObject);
    engine::SpriteRenderer& AddSprite(const engine::Sprite& sprite, SortingLayerId layerId);
    void AddCreatureShadow();
    engine::Rigidbody2D& AddPhysicsBody(const PhysicsBodyOptions& options);
    // Without options: a solid 1 x 1 box on the creature's own object.
    engine::BoxCollider2D& AddBoxShape(const BoxShapeOptions& options = {});
    engine::Animator& AddAnimator(std::shared_ptr<const engine::AnimatorController> runtimeAnimator);
    void AddCreatureHealthBar();
    void AddAttackRangeCollider(const std::string& name);
    // Applies only to shapes added afterwards.
    void AddColliderToIgnore(engine::Collider2D& collider);
    void AddCollidersToIgnore(const std::vector<engine::Collider2D*>& colliders);
    void IgnoreCollidersToIgnore();

    // Queries and small operations.
    void SetScale(float scale);
    // Each coordinate rounded, halves to the even neighbour.
    engine::Vec2 GetIntRoundedPosition() const;
    CreatureController* GetPlayer() const;
    bool IsMoving() const;
    bool IsAttacking() const;
    void ResetVelocity();
    void DisableMovement();
    void DisableCollision();
    void InitializeAnimatorParameters();
    void UpdateAnimatorParameters(engine::Vec2 normalizedMovementVector);
    void RemoveFromLevel();
    void RemoveFromLevelAfterSeconds(float seconds);
    // Not limited by the hit window or by death; a negative amount has no lower cap.
    void Heal(float amount);
    int GetSortingOrder(float sortingOrderOffset) const;

    // Combat and death.
    bool WouldAttackCreature(const CreatureController& creature) const;
    void AttackCooldown();
    bool IsAttackable() const;
    void TakeDamage(CreatureController& attacker);
    void EnsureAlive();
    void PlaySmokeDeathAnimation(bool flickerBefore);
    void Explode(const ExplosionOptions& options);

protected:
    void InitializeCreatureProperties();
    void InitializeCreatureState();
    void CalculateMovementVelocity();
    void Move();

private:
    engine::Routine AttackCooldownRoutine();
    engine::Routine HitCooldownRoutine();
    engine::Routine DamageTintRoutine();
    engine::Routine PushBackRoutine(engine::Vec2 attackerPosition, float intensity);
    engine::Routine SmokeDeathRoutine(bool flickerBefore);
    engine::Routine ExplosionRoutine(ExplosionOptions options);
    engine::Routine RemoveFromLevelAfterSecondsRoutine(float seconds);
    void DropLoot();
    void SetTint(engine::Color color);
    void SetSpriteLayer(SortingLayerId layerId);
    // The animator that shows the frames of a death or a blast, on the object of the sprite.
    engine::Animator& ReplaceAnimator(std::shared_ptr<const engine::AnimatorController> controller);
    static void PlaySound(const engine::Weak<engine::AudioSource>& sound);
};

} // namespace quorvale
