#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/GlowOutline.h"
#include "engine/scene/Object.h"
#include "game/core/CreatureId.h"
#include "game/core/Direction.h"
#include "game/core/MagicType.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/player/MovementStick.h"
#include "game/creatures/player/PlayerInventory.h"
#include "game/heroes/Hero.h"

#include <initializer_list>

namespace quorvale {

// The hero the user steers: one per level, reached by everyone else through LevelManager.player.
// Its numbers come from the selected hero; the weapon and item buttons and the development keys
// call the same operations.
class PlayerCreature : public CreatureController {
public:
    static constexpr float INITIAL_TIME_SINCE_MOVING = 0.01f;
    static constexpr float MOVEMENT_SPEED = 3.0f;
    static constexpr float HIT_COOLDOWN_SECONDS = 0.5f;
    // Full speed is reached about 0.2 s after starting to move.
    static constexpr float ACCELERATION_RATE = 5.0f;
    static constexpr float BOMB_THROW_DISTANCE = 0.25f;
    static constexpr float VOLLEY_SPREAD_DEGREES = 10.0f;
    // What an explosive costs the hero, however strong it is.
    static constexpr float EXPLOSIVE_DAMAGE = 1.0f;
    static constexpr int UNLIMITED_INVENTORY_AMOUNT = 99;
    static constexpr float SUPERMODE_SECONDS = 10.0f;
    static constexpr float SUPERMODE_ATTACK_FACTOR = 1.2f;
    static constexpr float SUPERMODE_SPEED_FACTOR = 1.4f;
    // A whole supermode heals just under min(maxHealth, this).
    static constexpr float SUPERMODE_MAX_HEALING = 4.0f;
    static constexpr engine::Vec2 BODY_SIZE{0.47f, 0.38f};
    static constexpr engine::Vec2 BODY_OFFSET{0.0f, -0.08f};
    static constexpr engine::Color GLOW_COLOR{0.0f, 215.0f / 255.0f, 1.0f, 1.0f};
    static constexpr const char* SWORD_RANGE_OBJECT_NAME = "PlayerSwordRange";

    // Shows only while the supermode lasts.
    engine::Weak<engine::GlowOutline> glowEffect;
    // Never ZERO: a hero that has not moved yet faces down.
    Direction lastMovingDirection = Direction::DOWN;
    Hero hero;
    PlayerInventory inventory;
    float timeSinceMoving = INITIAL_TIME_SINCE_MOVING;
    // The on-screen joystick, found once; without one the development keys steer.
    engine::Weak<MovementStick> joystick;

    // One attack, unless the cooldown runs or an attack animation plays; neither is restarted.
    void UsePrimaryWeapon();
    // One bomb, mine or stone from the inventory; a placement that fails consumes nothing.
    void UseItem(CreatureId id);
    // Starts a charged supermode of a living hero.
    void ActivateSupermode();
    bool CanUseItem(CreatureId id) const;
    bool ShouldShowItemButton(CreatureId id) const;

    void InitializeCreatureData() override;
    CreatureProperties GetCreatureProperties() override;
    void OnInitialized() override;
    void AddRequiredComponents() override;
    void HandleInput() override;
    // No smoke, no loot, no score: the round ends.
    void OnDeath() override;
    float CalculateDamageFromAttacker(CreatureController& creature) override;
    void HandleMovement() override;
    engine::Vec2 GetMovementVelocity() override;
    void OnAttackRangeCollision(engine::Collider2D& collider) override;

private:
    void InitializeHero();
    void InitializeInventory();
    void AddGlowEffect();
    void UpdateLastMovementDirection();
    void CalculateTimeSinceMoving();
    void Sword();
    void Bow();
    void Shuriken();
    void Magic();
    // Each returns whether it placed its creature.
    bool Bomb();
    bool Mine();
    bool DestroyableStone();
    engine::Vec2 GetThrowingPosition() const;
    engine::Vec2 GetPlantPosition() const;
    bool OutsideOfMap(engine::Vec2 position) const;
    bool PositionIsBlocked(engine::Vec2 position) const;
    // A mine or a stone on a free cell of the map, refused where an equal record stands.
    bool Plant(CreatureId id, engine::Vec2 position);
    void Launch(CreatureId id, engine::Vec2 offset, std::initializer_list<float> degreeOffsets,
                MagicType magicType);
    static void PlayLevelSound(engine::AudioSource* source);
    engine::Routine SupermodeRoutine();
};

} // namespace quorvale
