/*
 * Fires projectiles at the hero from two triggers that meet in Shoot. Every update, after the
 * common monster update, AimAtHero tests whether the path to the hero is one straight line of
 * cells; separately, touching a destroyable stone fires in the direction of the last movement.
 * CanShoot guards both triggers. ShootRoutine then starts the cooldown and the attack animation,
 * waits briefly, and adds the projectile to the level.
 */
#include "game/creatures/monsters/SkeletonMonster.h"

#include "game/core/DirectionHelper.h"
#include "game/creatures/projectiles/MagicProjectile.h"
#include "game/creatures/projectiles/ProjectileData.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"

#include <algorithm>

namespace quorvale {

std::shared_ptr<const engine::AnimatorController> SkeletonMonster::GetAnimator() {
    return assets ? assets->skeletonMonsterAnimator : nullptr;
}

void SkeletonMonster::AddCustomCollider() {
    AddBoxShape({.size = BODY_SIZE});
}

void SkeletonMonster::Update() {
    MonsterCreature::Update();
    CheckIfShouldShoot();
}

bool SkeletonMonster::CanShoot() const {
    return !state.dead && state.canAttack && !IsAttacking();
}

void SkeletonMonster::CheckIfShouldShoot() {
    if (!pathToPlayer || !CanShoot()) {
        return;
    }
    if (const std::optional<Direction> direction = AimAtHero()) {
        Shoot(*direction);
    }
}

// The path stands in for a line-of-sight test: a detour around an obstacle leaves the shared row
// or column and gives no direction. With the skeleton at (2, 5) and the hero at (6, 5), a path
// whose cells all have y 5 gives RIGHT; a single cell at y 6 gives none. When both stand in the
// same cell, neither branch applies.
std::optional<Direction> SkeletonMonster::AimAtHero() const {
    const CreatureController* hero = GetPlayer();
    if (!pathToPlayer || pathToPlayer->empty() || pathToPlayer->size() > MAX_SHOT_CELLS || hero == nullptr) {
        return std::nullopt;
    }
    const Vec2List& path = *pathToPlayer;
    // Both positions are rounded to cells, which is what makes the exact comparisons with == below
    // meaningful for moving bodies.
    const engine::Vec2 h = hero->GetIntRoundedPosition();
    const engine::Vec2 s = GetIntRoundedPosition();
    const auto onRow = [&](engine::Vec2 cell) { return cell.y == s.y; };
    const auto onColumn = [&](engine::Vec2 cell) { return cell.x == s.x; };
    if (h.y == s.y && h.x != s.x && std::all_of(path.begin(), path.end(), onRow)) {
        return h.x > s.x ? Direction::RIGHT : Direction::LEFT;
    }
    if (h.x == s.x && h.y != s.y && std::all_of(path.begin(), path.end(), onColumn)) {
        return h.y > s.y ? Direction::UP : Direction::DOWN;
    }
    return std::nullopt;
}

void SkeletonMonster::OnCollisionEnter(const engine::Collision2D& collision) {
    OnContact(collision);
}

void SkeletonMonster::OnCollisionStay(const engine::Collision2D& collision) {
    OnContact(collision);
}

void SkeletonMonster::OnContact(const engine::Collision2D& collision) {
    CreatureController* creature = OtherCreature(collision);
    if (creature == nullptr) {
        return;
    }
    // Contact with a stone repeats for as long as the bodies touch, so CanShoot is what spaces
    // these shots. No path is needed here: the skeleton fires the way it was walking.
    if (creature->serializable.id == CreatureId::DESTROYABLE_STONE && CanShoot()) {
        Shoot(lastMovingDirection);
    }
    // Every contact, as a zombie's: a skeleton that never gave way pushed head on against a monster
    // coming the other way for good and held its wave back.
    ProcessCollisionForPathfinding(*creature);
}

void SkeletonMonster::Shoot(Direction projectileDirection) {
    StartRoutine(ShootRoutine(projectileDirection));
}

engine::Routine SkeletonMonster::ShootRoutine(Direction direction) {
    // Started ahead of the wait, so the cooldown does not begin later by the shot delay.
    AttackCooldown();
    if (engine::Animator* current = animator.get()) {
        // The animator is turned to the shot before the trigger is set, because the skeleton may
        // be walking another way when it fires.
        const engine::Vec2 facing = DirectionHelper::DirectionToVec2(direction);
        current->SetFloat("lastXVelocity", facing.x);
        current->SetFloat("lastYVelocity", facing.y);
        current->SetTrigger("attack");
    }
    // The direction was fixed before this wait, so a hero who steps aside meanwhile is not
    // followed. Position and damage are read afterwards, from where and how the skeleton is then.
    co_await engine::Wait(SHOT_DELAY_SECONDS);
    LevelManager* level = levelManager.get();
    if (level == nullptr) {
        co_return;
    }
    auto data = std::make_shared<ProjectileData>();
    // The weak handle lets the projectile refer to its shooter without keeping it alive.
    data->summoner = engine::Weak<CreatureController>(this);
    data->magicType = MagicType::MONSTER;
    data->initialAttackDamage = state.attackDamage;
    data->flyingDirectionDegrees = DirectionHelper::DirectionToDegrees(direction);
    data->creaturesToAttack = {CreatureId::PLAYER, CreatureId::BOMB, CreatureId::CHEST,
                               CreatureId::ARROW_PROJECTILE, CreatureId::DESTROYABLE_STONE};
    SerializableCreature record;
    record.id = CreatureId::MAGIC_PROJECTILE;
    const engine::Vec2 at = transform().position().xy() + MagicProjectile::CalculatePosition(direction);
    record.x = at.x;
    record.y = at.y;
    record.prefs = data;
    CreatureController* ball = level->AddCreature(record, true);
    if (ball == nullptr) {
        co_return;
    }
    // The ball starts close to the skeleton's body and must not collide with its own shooter.
    if (engine::Collider2D* own = defaultCollider.get()) {
        ball->AddColliderToIgnore(*own);
    }
    // The ball also passes through the other monsters. The list is gathered for this shot, so a
    // monster added to the level later is not on it.
    std::vector<engine::Collider2D*> monsters;
    for (const engine::Weak<CreatureController>& listed : level->creaturesManager->creatures) {
        if (CreatureController* creature = listed.get();
            creature != nullptr && creature->AsMonster() != nullptr) {
            monsters.push_back(creature->defaultCollider.get());
        }
    }
    ball->AddCollidersToIgnore(monsters);
}

} // namespace quorvale
