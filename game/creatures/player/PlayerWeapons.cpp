// The hero's primary weapon and the placement of bombs, mines and stones.
#include "game/creatures/player/PlayerCreature.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/DirectionHelper.h"
#include "game/core/Logger.h"
#include "game/creatures/projectiles/ArrowProjectile.h"
#include "game/creatures/projectiles/MagicProjectile.h"
#include "game/creatures/projectiles/ProjectileData.h"
#include "game/creatures/projectiles/ShurikenProjectile.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/pathfinding/Grid.h"

#include <cmath>
#include <memory>
#include <string>

namespace quorvale {
namespace {

// Leaves prefs untouched; Launch fills it in afterwards for projectiles.
SerializableCreature RecordAt(CreatureId id, engine::Vec2 position) {
    SerializableCreature record;
    record.id = id;
    record.x = position.x;
    record.y = position.y;
    return record;
}

} // namespace

// The guard covers both the cooldown and an attack animation still playing, since either may
// outlast the other. The cooldown starts before the weapon is chosen, so every weapon pays it in
// the same way.
void PlayerCreature::UsePrimaryWeapon() {
    if (state.dead || !state.canAttack || IsAttacking()) {
        return;
    }
    AttackCooldown();
    // There is no default case: a new weapon without a case here would start the cooldown and do
    // nothing else.
    switch (hero.primaryWeapon) {
    case PrimaryWeapon::SWORD:
    case PrimaryWeapon::AXE:
        Sword();
        break;
    case PrimaryWeapon::BOW:
        Bow();
        break;
    case PrimaryWeapon::SHURIKEN:
        Shuriken();
        break;
    case PrimaryWeapon::MAGIC:
        Magic();
        break;
    }
}

void PlayerCreature::Sword() {
    // The swing's animation enables the box and gives it its size for the facing.
    if (engine::BoxCollider2D* range = attackRangeCollider.get()) {
        // Clears the shape that an earlier swing may have left, so the box cannot hit with an old
        // size or offset before the animation sets the new one.
        range->SetEnabled(false);
        range->SetOffset({});
        range->SetSize({});
    }
    PlayLevelSound(assets ? assets->swordAudioSource.get() : nullptr);
    if (engine::Animator* current = animator.get()) {
        current->SetTrigger("attack");
    }
}

// Fires three arrows in a fan: for a facing angle d they fly at d - 10, d and d + 10 degrees.
void PlayerCreature::Bow() {
    Launch(CreatureId::ARROW_PROJECTILE, ArrowProjectile::CalculatePosition(lastMovingDirection),
           {-VOLLEY_SPREAD_DEGREES, 0.0f, VOLLEY_SPREAD_DEGREES}, MagicType::MONSTER);
}

void PlayerCreature::Shuriken() {
    Launch(CreatureId::SHURIKEN_PROJECTILE, ShurikenProjectile::CalculatePosition(lastMovingDirection),
           {-VOLLEY_SPREAD_DEGREES, 0.0f, VOLLEY_SPREAD_DEGREES}, MagicType::MONSTER);
}

void PlayerCreature::Magic() {
    Launch(CreatureId::MAGIC_PROJECTILE, MagicProjectile::CalculatePosition(lastMovingDirection), {0.0f},
           MagicType::PLAYER);
}

// Adds one projectile for each entry in degreeOffsets, so the length of that list is the size of
// the volley. The animation is triggered before the level is looked up and plays even when there
// is no level to shoot into.
void PlayerCreature::Launch(CreatureId id, engine::Vec2 offset, std::initializer_list<float> degreeOffsets,
                            MagicType magicType) {
    if (engine::Animator* current = animator.get()) {
        current->SetTrigger("attack");
    }
    LevelManager* level = levelManager.get();
    if (level == nullptr) {
        return;
    }
    // The whole volley leaves from one point; only the angles spread it out.
    const engine::Vec2 spawn = transform().position().xy() + offset;
    const float degrees = DirectionHelper::DirectionToDegrees(lastMovingDirection);
    for (const float degreeOffset : degreeOffsets) {
        // Each projectile needs its own data, because the direction differs and the record takes
        // over the pointer. The numbers are copied at launch, so a supermode that ends mid-flight
        // does not weaken a shot already fired.
        auto data = std::make_shared<ProjectileData>();
        data->summoner = this;
        data->flyingDirectionDegrees = degrees + degreeOffset;
        // The supermode raises the damage but not the push.
        data->initialAttackDamage = state.attackDamage;
        data->initialAttackRecoilIntensity = props.initialAttackRecoilIntensity;
        data->initialCriticalHitProbabilityPercentage = props.initialCriticalHitProbabilityPercentage;
        data->creaturesToAttack = props.creaturesToAttack;
        data->magicType = magicType;
        SerializableCreature record = RecordAt(id, spawn);
        record.prefs = std::move(data);
        CreatureController* projectile = level->AddCreature(record, true);
        // A projectile that could not be added is skipped without stopping the rest of the volley.
        // The others ignore the hero's own collider, next to which they start.
        if (projectile != nullptr && defaultCollider) {
            projectile->AddColliderToIgnore(*defaultCollider);
        }
    }
}

void PlayerCreature::UseItem(CreatureId id) {
    if (state.dead) {
        return;
    }
    // Checked here as well as for the buttons, because the development keys call this method
    // directly.
    if (inventory.Count(id) <= 0) {
        Logger::LogWarning("Can't use item: " + std::string(ToString(id)));
        return;
    }
    bool placed = false;
    switch (id) {
    case CreatureId::BOMB_ITEM:
        placed = Bomb();
        break;
    case CreatureId::MINE_ITEM:
        placed = Mine();
        break;
    case CreatureId::DESTROYABLE_STONE_ITEM:
        placed = DestroyableStone();
        break;
    default:
        // An id can have a count and still not be placeable, such as the coins kept under
        // COIN_ITEM_1; it leaves here with its count unchanged.
        return;
    }
    if (placed) {
        inventory.ChangeAmount(id, -1);
    }
}

// A bomb goes to an exact point rather than a cell, so it does not pass through the cell checks in
// Plant.
bool PlayerCreature::Bomb() {
    if (LevelManager* level = levelManager.get()) {
        level->AddCreature(RecordAt(CreatureId::BOMB, GetThrowingPosition()), true);
    }
    PlayLevelSound(assets ? assets->placeAudioSource.get() : nullptr);
    return true;
}

// The mine goes on the hero's own cell, while a stone goes one cell ahead.
bool PlayerCreature::Mine() {
    return Plant(CreatureId::MINE, GetIntRoundedPosition());
}

bool PlayerCreature::DestroyableStone() {
    return Plant(CreatureId::DESTROYABLE_STONE, GetPlantPosition());
}

// Expects a position already rounded to a whole cell. A refusal on any ground returns false before
// the sound plays, and UseItem then keeps the item.
bool PlayerCreature::Plant(CreatureId id, engine::Vec2 position) {
    LevelManager* level = levelManager.get();
    // The order matters: PositionIsBlocked looks up the grid node without checking bounds, so
    // OutsideOfMap has to reject positions off the map first.
    if (level == nullptr || OutsideOfMap(position) || PositionIsBlocked(position)) {
        return false;
    }
    if (level->AddCreature(RecordAt(id, position), false) == nullptr) {
        return false;
    }
    PlayLevelSound(assets ? assets->placeAudioSource.get() : nullptr);
    return true;
}

// The point is not rounded: a hero at (3.4, 2) facing right throws to (3.65, 2).
engine::Vec2 PlayerCreature::GetThrowingPosition() const {
    return transform().position().xy() +
           DirectionHelper::DirectionToVec2(lastMovingDirection) * BOMB_THROW_DISTANCE;
}

engine::Vec2 PlayerCreature::GetPlantPosition() const {
    // Adds one full cell in the facing direction before rounding: from (3.4, 2.2) facing right,
    // (4.4, 2.2) becomes cell (4, 2). From x 2.5, the sum 3.5 becomes 4.
    const engine::Vec2 ahead =
        transform().position().xy() + DirectionHelper::DirectionToVec2(lastMovingDirection);
    // The default rounding mode sends halves to the even neighbour.
    return {std::nearbyint(ahead.x), std::nearbyint(ahead.y)};
}

bool PlayerCreature::OutsideOfMap(engine::Vec2 position) const {
    LevelManager* level = levelManager.get();
    const std::shared_ptr<const Grid> grid = level != nullptr ? level->GetPathfindingGrid() : nullptr;
    if (!grid) {
        return true;
    }
    // Cells count from 0 and both ends belong to the map: a grid 20 wide accepts x from 0 to 19.
    // Without a grid every position counts as outside, so nothing can be planted.
    return position.x < 0.0f || position.x > static_cast<float>(grid->width() - 1) || position.y < 0.0f ||
           position.y > static_cast<float>(grid->height() - 1);
}

bool PlayerCreature::PositionIsBlocked(engine::Vec2 position) const {
    LevelManager* level = levelManager.get();
    // Holding the shared pointer keeps the grid alive while the node is read.
    const std::shared_ptr<const Grid> grid = level != nullptr ? level->GetPathfindingGrid() : nullptr;
    if (!grid) {
        return true;
    }
    const Node& node =
        grid->GetNode(static_cast<int>(std::trunc(position.x)), static_cast<int>(std::trunc(position.y)));
    return !node.walkable;
}

} // namespace quorvale
