/*
 * Runs a monster's behaviour from path request to loot. A looping routine asks the path-finding
 * engine for a route to the hero. The answer comes back through a shared mailbox object, is picked
 * up at the start of a physics step and is turned into a movement velocity. Meanwhile contact
 * callbacks count touches between ticks, and when too many pile up against another monster they
 * set one of two timed flags, wait or walk backwards, which the movement code obeys. The survival
 * wave, when there is one, scales both the starting values and the choice of coins.
 */
#include "game/creatures/monsters/MonsterCreature.h"

#include "engine/physics/Collision2D.h"
#include "engine/render/DebugOverlay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Callback.h"
#include "game/core/DirectionHelper.h"
#include "game/core/Features.h"
#include "game/creatures/AttackWindUpCue.h"
#include "game/creatures/monsters/PathAnswer.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/pathfinding/PathfindingEngine.h"
#include "game/persistence/UserData.h"
#include "game/survival/SurvivalModeManager.h"

#include <algorithm>
#include <cmath>

namespace quorvale {
namespace {

constexpr engine::Color DEBUG_PATH_COLOR{1.0f, 0.0f, 0.0f, 0.5f};

// Draws the lengths of jams; one for all monsters, seeded anew from the run's seed in each scene,
// so that two runs in one process jam alike.
engine::Random& JamRandom() {
    static engine::SceneRandom generator;
    return generator.get();
}

// Gives 1, 0 or -1; zero stays zero, so an axis without movement gets no direction.
float Sign(float value) {
    return static_cast<float>((value > 0.0f) - (value < 0.0f));
}

// Along x when the other is further off horizontally, else along y (equal y counts as below).
Direction DirectionTowards(engine::Vec2 from, engine::Vec2 to) {
    // A tie goes to the vertical axis: from (0, 0), a point at (2, -1) is RIGHT, but one at (1, 1)
    // is UP.
    if (std::abs(to.x - from.x) > std::abs(to.y - from.y)) {
        return to.x > from.x ? Direction::RIGHT : Direction::LEFT;
    }
    return to.y > from.y ? Direction::UP : Direction::DOWN;
}

} // namespace

// The mailbox is shared because the path callback holds its own reference: an answer that comes
// after the monster is gone still has a valid object to land in.
MonsterCreature::MonsterCreature() : pathAnswer_(std::make_shared<PathAnswer>()) {}

MonsterCreature::~MonsterCreature() = default;

// Null without a level as well as outside survival mode; callers then keep the base values and the
// single coin kind.
SurvivalModeManager* MonsterCreature::GetSurvivalModeManager() const {
    LevelManager* level = levelManager.get();
    return level != nullptr ? level->survivalModeManager.get() : nullptr;
}

CreatureProperties MonsterCreature::GetCreatureProperties() {
    CreatureProperties properties;
    properties.survivalWaveBlocker = true;
    properties.canBypassWorldBorders = true;
    properties.attackable = true;
    properties.receivesCriticalHit = true;
    if (LevelAssets* sounds = assets.get()) {
        properties.deathSound = sounds->enemyDeathAudioSource;
        properties.hitSound = sounds->enemyHitAudioSource;
    }
    properties.initialAttackRecoilIntensity = ATTACK_RECOIL_INTENSITY;
    properties.initialMovementSpeed = INITAL_MOVEMENT_SPEED;
    properties.maxHealth = GetMaxHealth();
    properties.bounty = INITAL_BOUNTY;
    properties.initialAttackDamage = INITIAL_ATTACK_DAMAGE;
    properties.initialAttackCooldownInSeconds = INITIAL_COOLDOWN_IN_SECONDS;
    properties.monsterDifficultyLevel = GetMonsterDifficultyLevel();
    properties.creaturesToAttack = {CreatureId::PLAYER, CreatureId::DESTROYABLE_STONE};
    // Overwrites the base values set above. Health, damage and bounty grow from wave 2 on, while
    // speed and cooldown already differ in wave 1 (0.75 and 1.15 s). In wave 11 health is 4
    // higher, speed 1.25, damage 1.25, and the cooldown, 0.65 by the formula, is held at 0.7.
    // Damage reaches its cap of 3 at wave 46.
    if (const SurvivalModeManager* survival = GetSurvivalModeManager()) {
        const int w = survival->currentWave;
        const auto wave = static_cast<float>(w);
        properties.maxHealth = (wave - 1.0f) * 0.4f + GetMaxHealth();
        properties.initialMovementSpeed = wave * 0.05f + INITAL_MOVEMENT_SPEED;
        properties.initialAttackDamage = std::min((wave - 1.0f) * 0.05f + INITIAL_ATTACK_DAMAGE, 3.0f);
        properties.initialAttackCooldownInSeconds =
            std::max(INITIAL_COOLDOWN_IN_SECONDS - wave * 0.05f, 0.7f);
        properties.bounty = (w - 1) * GetBountyMultiplier() * 25 + INITAL_BOUNTY;
    }
    return properties;
}

void MonsterCreature::AddRequiredComponents() {
    AddCreatureShadow();
    AddSprite(assets ? assets->placeholder16x16Texture : nullptr, SortingLayerId::GAME_ELEMENTS, false);
    // Without its art a monster keeps the placeholder and no animator, which would only complain.
    if (std::shared_ptr<const engine::AnimatorController> controller = GetAnimator()) {
        AddAnimator(std::move(controller)).SetSpeed(ANIMATOR_SPEED);
    }
    // A crowd pressing on trees would otherwise solve impacts every step that none of it needs.
    AddPhysicsBody({.fakeKinematic = true, .continuousCollision = false});
    AddCustomCollider();
    AddCreatureHealthBar();
    if (UserData::Get().readableCrowds) {
        gameObject().AddComponent<AttackWindUpCue>(*this);
    }
}

void MonsterCreature::OnInitialized() {
    CreatureController::OnInitialized();
    InitializeAnimatorParameters();
    if (LevelManager* level = levelManager.get()) {
        // The level keeps this callback, so it holds the monster weakly and does nothing if the
        // monster is gone by the time the game starts.
        level->AddOnGameStartedCallback(Callback([self = engine::Weak<MonsterCreature>(this)] {
            if (MonsterCreature* monster = self.get()) {
                monster->OnGameStarted();
            }
        }));
    }
}

// Tick starts this early because it needs only the transform and the monster's own fields; the
// path loop has to wait for the game start.
void MonsterCreature::Awake() {
    StartRoutine(Tick());
}

void MonsterCreature::OnGameStarted() {
    StartRoutine(PathRequestLoop());
}

engine::Routine MonsterCreature::PathRequestLoop() {
    for (;;) {
        RequestPathToPlayerUpdate();
        // Refused, it asks again next frame, while those answered wait their 0.2 s: a crowd that asks
        // all at once would otherwise meet the full queue in the same order every time, and its tail
        // would never be answered.
        if (pathRequestRefused_) {
            co_await engine::NextFrame();
        } else {
            co_await engine::Wait(PATH_REQUEST_SECONDS);
        }
    }
}

engine::Routine MonsterCreature::Tick() {
    for (;;) {
        // Restarting the count here makes the jam threshold a rate: five contacts have to fall
        // within one 0.2 s tick.
        collisions = 0;
        const engine::Vec3 position = transform().position();
        movementDifference = position - lastPosition;
        lastPosition = {position.x, position.y, 0.0f};
        co_await engine::Wait(TICK_SECONDS);
    }
}

void MonsterCreature::RequestPathToPlayerUpdate() {
    LevelManager* level = levelManager.get();
    CreatureController* hero = GetPlayer();
    // Cleared before the early return, or an old refusal would keep the loop asking every frame
    // while there is no hero to walk to.
    pathRequestRefused_ = false;
    if (waitingForPathToPlayerResult || level == nullptr || hero == nullptr) {
        return;
    }
    // A refused request is never answered: the monster must not wait for it.
    waitingForPathToPlayerResult = PathfindingEngine::EnqueueTask(
        level->GetPathfindingGrid(), GetIntRoundedPosition(), hero->GetIntRoundedPosition(),
        [answer = pathAnswer_](Vec2List path) { answer->Post(std::move(path)); });
    pathRequestRefused_ = !waitingForPathToPlayerResult;
}

void MonsterCreature::ReceivePathAnswer() {
    std::optional<Vec2List> path = pathAnswer_->Take();
    if (!path) {
        return;
    }
    // Cleared even if the path is then dropped, since no further request goes out while this is
    // set. While backing off, the monster keeps the path it had.
    waitingForPathToPlayerResult = false;
    if (!reverseDirection) {
        pathToPlayer = std::move(path);
    }
}

void MonsterCreature::FixedUpdate() {
    // Taken before the base step, so that the step already sees a path that has just arrived.
    ReceivePathAnswer();
    CreatureController::FixedUpdate();
}

// Zero while there is no path yet, during an attack, in a jam wait or without a hero.
engine::Vec2 MonsterCreature::GetMovementVelocity() {
    CreatureController* hero = GetPlayer();
    if (dontMove || !pathToPlayer || IsAttacking() || hero == nullptr) {
        return {};
    }
    const engine::Vec2 p = transform().position().xy();
    const Vec2List& path = *pathToPlayer;
    // With no further cell to step to, it heads straight for the hero. The clamp is per axis: a
    // hero 3 to the right and 0.4 up gives (1, 0.4), so the approach slows within one unit.
    if (path.size() < 2) {
        const engine::Vec2 h = hero->transform().position().xy();
        return {std::clamp(h.x - p.x, -1.0f, 1.0f), std::clamp(h.y - p.y, -1.0f, 1.0f)};
    }
    const engine::Vec2 p0 = path[0];
    engine::Vec2 d = path[1] - p0;
    // Two equal cells give no direction, so the step is measured from the monster's own position
    // instead.
    if (d == engine::Vec2()) {
        d = path[1] - p;
    }
    d = {Sign(d.x), Sign(d.y)};
    // While it centres on the next cell's row (or column), the monster also keeps to the middle of
    // its own cell on the other axis: half a cell off, it would catch the corner of an obstacle
    // next to the cell it steps into and stay wedged there.
    const engine::Vec2 own = GetIntRoundedPosition();
    // Full speed from 0.1 units off the target, then proportionally less, so the monster settles
    // on the line instead of swinging across it: 0.05 off gives 0.5.
    const auto centre = [](float target, float at) {
        return std::clamp((target - at) * CENTERING_GAIN, -1.0f, 1.0f);
    };
    engine::Vec2 velocity;
    // Example: at (2, 3.3) with the path (3, 3), (4, 3) the step is along x. Being 0.3 off the
    // row, more than the tolerance, it moves (0, -1) first; at y = 3.05 it moves (1, -0.5),
    // advancing while it finishes centring. An equal x and y step counts as vertical.
    if (std::abs(d.x) > std::abs(d.y)) {
        velocity.y = centre(p0.y, p.y);
        velocity.x = std::abs(p.y - p0.y) > ROW_TOLERANCE ? centre(own.x, p.x) : d.x;
    } else {
        velocity.x = centre(p0.x, p.x);
        velocity.y = std::abs(p.x - p0.x) > ROW_TOLERANCE ? centre(own.y, p.y) : d.y;
    }
    return reverseDirection ? velocity * -1.0f : velocity;
}

void MonsterCreature::HandleMovement() {
    // Leaving before the base handler also keeps the animator parameters and the last direction as
    // they were when the wait began.
    if (dontMove) {
        return;
    }
    CreatureController::HandleMovement();
    UpdateAnimatorParameters(DirectionHelper::MovementDirectionVector(state.movementVelocity));
    UpdateLastMovementDirection();
}

void MonsterCreature::UpdateLastMovementDirection() {
    // Standing still keeps the old direction, so the jam rule can still tell where a blocked
    // monster was heading.
    if (IsMoving()) {
        lastMovingDirection = DirectionHelper::Vec2ToDirection(state.movementVelocity);
    }
}

// Searches the parents too, as a collider may sit on a child object of its creature. Null for
// things that are no creature.
CreatureController* MonsterCreature::OtherCreature(const engine::Collision2D& collision) {
    // The contact's `collider` is the other party's; `otherCollider` is this monster's own.
    return collision.collider != nullptr
               ? collision.collider->gameObject().GetComponentInParent<CreatureController>()
               : nullptr;
}

void MonsterCreature::OnCollisionEnter(const engine::Collision2D& collision) {
    if (CreatureController* other = OtherCreature(collision)) {
        ProcessCollisionForPathfinding(*other);
    }
}

void MonsterCreature::OnCollisionStay(const engine::Collision2D& collision) {
    if (CreatureController* other = OtherCreature(collision)) {
        ProcessCollisionForPathfinding(*other);
    }
}

void MonsterCreature::ProcessCollisionForPathfinding(CreatureController& other) {
    // Contacts with any creature count, the hero included, but only one with another monster can
    // start a jam reaction. A reaction already running blocks a second one.
    ++collisions;
    MonsterCreature* monster = other.AsMonster();
    if (monster == nullptr || reverseDirection || collisions < JAM_COLLISIONS || dontMove) {
        return;
    }
    const Direction towards =
        DirectionTowards(transform().position().xy(), other.transform().position().xy());
    const Direction theirs = monster->lastMovingDirection;
    if (theirs == Direction::ZERO) {
        return;
    }
    // The other monster is ahead and moving the same way, so this one queues behind it, unless it
    // is itself walking away. With A at (0, 0) and B at (1, 0), both heading RIGHT, A waits and B,
    // for which neither branch applies, walks on.
    if (theirs == towards) {
        if (lastMovingDirection != DirectionHelper::GetInvertedDirection(towards)) {
            StartRoutine(DontMoveFor(JamDuration(JamRandom().Range(1.0f, 2.0f))));
        }
    } else if (lastMovingDirection == towards) {
        // This monster heads into one that comes towards it or crosses its way, so it backs off.
        // Head-on, both may do so; the random lengths make it unlikely that they turn again at the
        // same moment.
        StartRoutine(ReverseDirectionFor(JamDuration(JamRandom().Range(1.0f, 3.0f))));
    }
}

float MonsterCreature::JamDuration(float baseSeconds) const {
    // Divides by the speed relative to the base speed, so a retreat covers about the same distance
    // at any pace: 2 s at speed 0.7 becomes 1 s at 1.4. The movement speed must be above zero.
    return baseSeconds / (state.movementSpeed / INITAL_MOVEMENT_SPEED);
}

engine::Routine MonsterCreature::DontMoveFor(float seconds) {
    dontMove = true;
    co_await engine::Wait(seconds);
    dontMove = false;
}

engine::Routine MonsterCreature::ReverseDirectionFor(float seconds) {
    reverseDirection = true;
    co_await engine::Wait(seconds);
    reverseDirection = false;
}

void MonsterCreature::OnGotAttacked(CreatureController& attacker, bool playHitSound) {
    CreatureController::OnGotAttacked(attacker, playHitSound);
    // A hit ends a wait or retreat at once, and new paths are accepted again.
    reverseDirection = false;
    dontMove = false;
}

std::optional<std::vector<CreatureId>> MonsterCreature::GetLootItems() {
    std::vector<CreatureId> loot;
    const std::vector<CreatureId> coins = GeneratePossibleCoinTypes();
    // One roll per difficulty level: level 3 drops up to three coins, 1.8 on average. The list may
    // be empty. Picking an index is valid because the coin list holds at least the first kind.
    for (int i = 0; i < props.monsterDifficultyLevel; ++i) {
        if (random.Next(100) < COIN_CHANCE_PERCENT) {
            loot.push_back(coins[static_cast<size_t>(random.Next(static_cast<int>(coins.size())))]);
        }
    }
    return loot;
}

std::vector<CreatureId> MonsterCreature::GeneratePossibleCoinTypes() const {
    std::vector<CreatureId> coins{CreatureId::COIN_ITEM_1};
    const SurvivalModeManager* survival = GetSurvivalModeManager();
    if (survival == nullptr) {
        return coins;
    }
    const int w = survival->currentWave;
    const std::pair<int, CreatureId> fromWave[] = {
        {3, CreatureId::COIN_ITEM_2}, {4, CreatureId::COIN_ITEM_3}, {6, CreatureId::COIN_ITEM_4},
        {8, CreatureId::COIN_ITEM_5}, {9, CreatureId::COIN_ITEM_6}, {11, CreatureId::COIN_ITEM_7}};
    // The thresholds add up: wave 6 allows coins 1 to 4, each equally likely per drop, so later
    // waves also make the first kind rarer.
    for (const auto& [wave, coin] : fromWave) {
        if (w >= wave) {
            coins.push_back(coin);
        }
    }
    return coins;
}

void MonsterCreature::OnDebugOverlay(engine::DebugOverlay& overlay) {
    if (!Features::Get().debugPathfinding || !pathToPlayer || pathToPlayer->size() < 3) {
        return;
    }
    const Vec2List& path = *pathToPlayer;
    // Leaves out the first and last cells, hence the minimum of three above. Half a cell left and
    // up from a cell's centre is its upper left corner, where the box starts.
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const engine::Vec2 corner = overlay.WorldToScreen({path[i].x - 0.5f, path[i].y + 0.5f});
        overlay.DrawRect({corner.x + DEBUG_PATH_BOX_SHIFT_PIXELS, corner.y + DEBUG_PATH_BOX_SHIFT_PIXELS,
                          DEBUG_PATH_BOX_PIXELS, DEBUG_PATH_BOX_PIXELS},
                         DEBUG_PATH_COLOR);
    }
}

} // namespace quorvale
