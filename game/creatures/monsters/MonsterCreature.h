#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/Direction.h"
#include "game/core/Vec2List.h"
#include "game/creatures/CreatureController.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class DebugOverlay;
struct Collision2D;
} // namespace engine

namespace quorvale {

class PathAnswer;
class SurvivalModeManager;

// What every monster does: it asks for a path to the hero five times a second, walks it cell by
// cell along the grid axes, runs straight at the hero on the last step, sorts out jams with other
// monsters by waiting or backing off, and drops coins. Its values grow with the wave.
class MonsterCreature : public CreatureController {
public:
    static constexpr float INITAL_MOVEMENT_SPEED = 0.7f;
    static constexpr int INITAL_BOUNTY = 100;
    static constexpr float INITIAL_COOLDOWN_IN_SECONDS = 1.2f;
    static constexpr float INITIAL_ATTACK_DAMAGE = 0.75f;
    static constexpr float PATH_REQUEST_SECONDS = 0.2f;
    static constexpr float TICK_SECONDS = 0.2f;
    static constexpr float ANIMATOR_SPEED = 0.5f;
    static constexpr float ATTACK_RECOIL_INTENSITY = 200.0f;
    // Contacts within one tick that make a jam.
    static constexpr int JAM_COLLISIONS = 5;
    static constexpr float ROW_TOLERANCE = 0.1f;
    static constexpr float CENTERING_GAIN = 10.0f;
    static constexpr int COIN_CHANCE_PERCENT = 60;
    static constexpr float DEBUG_PATH_BOX_PIXELS = 50.0f;
    static constexpr float DEBUG_PATH_BOX_SHIFT_PIXELS = 7.0f;

    // The latest path: cells from the step after the monster's cell to the hero's; none until the
    // first answer.
    std::optional<Vec2List> pathToPlayer;
    bool waitingForPathToPlayerResult = false;
    Direction lastMovingDirection = Direction::DOWN;
    // The jam rule's two states: walking the path backwards, or standing still.
    bool reverseDirection = false;
    bool dontMove = false;
    engine::Vec3 lastPosition;
    engine::Vec3 movementDifference;
    // Contacts with creatures since the last tick.
    int collisions = 0;

    MonsterCreature();
    ~MonsterCreature() override;

    virtual std::shared_ptr<const engine::AnimatorController> GetAnimator() = 0;
    virtual void AddCustomCollider() = 0;
    virtual int GetBountyMultiplier() = 0;
    virtual int GetMonsterDifficultyLevel() = 0;
    virtual float GetMaxHealth() = 0;

    // The creature at the other side of a solid contact goes to the jam rule.
    void OnCollisionEnter(const engine::Collision2D& collision) override;
    void OnCollisionStay(const engine::Collision2D& collision) override;

    CreatureProperties GetCreatureProperties() override;
    void AddRequiredComponents() override;
    void OnInitialized() override;
    void OnGotAttacked(CreatureController& attacker, bool playHitSound) override;
    // Starts the tick, before anything of the creature exists.
    void Awake() override;
    void FixedUpdate() override;
    engine::Vec2 GetMovementVelocity() override;
    MonsterCreature* AsMonster() override { return this; }
    void HandleMovement() override;
    std::optional<std::vector<CreatureId>> GetLootItems() override;
    void OnDebugOverlay(engine::DebugOverlay& overlay) override;

    void OnGameStarted();
    void RequestPathToPlayerUpdate();
    void ProcessCollisionForPathfinding(CreatureController& other);
    std::vector<CreatureId> GeneratePossibleCoinTypes() const;
    void UpdateLastMovementDirection();
    // Takes a path the worker posted; one arriving while the monster walks backwards is dropped.
    void ReceivePathAnswer();

protected:
    // The creature a solid contact touches, or null.
    static CreatureController* OtherCreature(const engine::Collision2D& collision);
    SurvivalModeManager* GetSurvivalModeManager() const;

private:
    engine::Routine PathRequestLoop();
    engine::Routine Tick();
    engine::Routine DontMoveFor(float seconds);
    engine::Routine ReverseDirectionFor(float seconds);
    // How much longer a jam lasts at this monster's speed than at the base speed.
    float JamDuration(float baseSeconds) const;

    std::shared_ptr<PathAnswer> pathAnswer_;
    // The engine's full queue refused the latest request.
    bool pathRequestRefused_ = false;
};

} // namespace quorvale
