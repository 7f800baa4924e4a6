#include "game/level/CreatureSpecification.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/projectiles/ArrowProjectile.h"
#include "game/creatures/projectiles/MagicProjectile.h"
#include "game/creatures/projectiles/ShurikenProjectile.h"

#include <array>
#include <string>
#include <utility>

namespace quorvale {
namespace {

struct ClassRow {
    CreatureId id;
    CreatureSpecification::CreatureClass creatureClass;
};

// One row per id. A row without a class stands for a kind whose class is not part of the game yet:
// its records are skipped like those of an unknown id.
constexpr std::array<ClassRow, kCreatureIdCount> kClasses{{
    {CreatureId::PLAYER, nullptr},          // PlayerCreature
    {CreatureId::ZOMBIE_MONSTER, nullptr},  // ZombieMonster
    {CreatureId::SPIDER_MONSTER, nullptr},  // SpiderMonster
    {CreatureId::CHEST, nullptr},           // ChestCreature
    {CreatureId::BOMB_ITEM, nullptr},       // BombItem
    {CreatureId::MINE_ITEM, nullptr},       // MineItem
    {CreatureId::MONSTER_SPAWNER, nullptr}, // MonsterSpawnerCreature
    {CreatureId::CHEST_SPAWNER, nullptr},   // ChestSpawnerCreature
    {CreatureId::HEART_ITEM, nullptr},      // HeartItem
    {CreatureId::BOMB, nullptr},            // BombCreature
    {CreatureId::SPAWN, nullptr},           // SpawnCreature
    {CreatureId::ARROW_PROJECTILE, &CreatureSpecification::Attach<ArrowProjectile>},
    {CreatureId::MAGIC_PROJECTILE, &CreatureSpecification::Attach<MagicProjectile>},
    {CreatureId::SHURIKEN_PROJECTILE, &CreatureSpecification::Attach<ShurikenProjectile>},
    {CreatureId::DESTROYABLE_STONE, nullptr},      // DestroyableStoneCreature
    {CreatureId::COIN_ITEM_1, nullptr},            // CoinItem, the id tells the value
    {CreatureId::COIN_ITEM_2, nullptr},            // CoinItem, the id tells the value
    {CreatureId::COIN_ITEM_3, nullptr},            // CoinItem, the id tells the value
    {CreatureId::COIN_ITEM_4, nullptr},            // CoinItem, the id tells the value
    {CreatureId::COIN_ITEM_5, nullptr},            // CoinItem, the id tells the value
    {CreatureId::COIN_ITEM_6, nullptr},            // CoinItem, the id tells the value
    {CreatureId::COIN_ITEM_7, nullptr},            // CoinItem, the id tells the value
    {CreatureId::MINE, nullptr},                   // MineCreature
    {CreatureId::DESTROYABLE_STONE_ITEM, nullptr}, // DestroyableStoneItem
    {CreatureId::SKELETON_MONSTER, nullptr},       // SkeletonMonster
    {CreatureId::SPEED_ZOMBIE_MONSTER, nullptr},   // SpeedZombieMonster
}};

constexpr bool RowsFollowTheIds() {
    for (size_t i = 0; i < kClasses.size(); ++i) {
        if (static_cast<size_t>(kClasses[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsFollowTheIds(), "the class table is indexed by the id's value");

std::array<CreatureSpecification::CreatureClass, kCreatureIdCount>& Classes() {
    static std::array<CreatureSpecification::CreatureClass, kCreatureIdCount> classes = [] {
        std::array<CreatureSpecification::CreatureClass, kCreatureIdCount> table{};
        for (const ClassRow& row : kClasses) {
            table[static_cast<size_t>(row.id)] = row.creatureClass;
        }
        return table;
    }();
    return classes;
}

bool InTable(CreatureId id) {
    const auto value = static_cast<int32_t>(id);
    return value >= 0 && value < kCreatureIdCount;
}

} // namespace

CreatureSpecification::CreatureClass CreatureSpecification::GetCreatureClass(CreatureId id) {
    return InTable(id) ? Classes()[static_cast<size_t>(id)] : nullptr;
}

CreatureSpecification::CreatureClass CreatureSpecification::SetCreatureClass(CreatureId id,
                                                                             CreatureClass creatureClass) {
    if (!InTable(id)) {
        return nullptr;
    }
    return std::exchange(Classes()[static_cast<size_t>(id)], creatureClass);
}

CreatureController* CreatureSpecification::CreateCreature(const SerializableCreature& creature,
                                                          engine::Transform& parent) {
    const CreatureClass creatureClass = GetCreatureClass(creature.id);
    if (creatureClass == nullptr) {
        return nullptr;
    }
    engine::GameObject& object =
        parent.gameObject().scene().CreateGameObject(std::string(ToString(creature.id)), &parent);
    object.transform().SetPosition(engine::Vec3(creature.x, creature.y, 0.0f));
    CreatureController& created = creatureClass(object);
    created.Initialize(creature);
    return &created;
}

} // namespace quorvale
