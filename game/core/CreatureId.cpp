/*
 * Turns creature ids into names and back through a single table, so both directions agree.
 */
#include "game/core/CreatureId.h"

#include "game/core/EnumNames.h"

#include <array>

namespace quorvale {
namespace {

// The order must follow the enumerators: BOMB is 9, so it stands tenth. A forgotten entry still
// compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, kCreatureIdCount> NAMES = {
    "PLAYER",
    "ZOMBIE_MONSTER",
    "SPIDER_MONSTER",
    "CHEST",
    "BOMB_ITEM",
    "MINE_ITEM",
    "MONSTER_SPAWNER",
    "CHEST_SPAWNER",
    "HEART_ITEM",
    "BOMB",
    "SPAWN",
    "ARROW_PROJECTILE",
    "MAGIC_PROJECTILE",
    "SHURIKEN_PROJECTILE",
    "DESTROYABLE_STONE",
    "COIN_ITEM_1",
    "COIN_ITEM_2",
    "COIN_ITEM_3",
    "COIN_ITEM_4",
    "COIN_ITEM_5",
    "COIN_ITEM_6",
    "COIN_ITEM_7",
    "MINE",
    "DESTROYABLE_STONE_ITEM",
    "SKELETON_MONSTER",
    "SPEED_ZOMBIE_MONSTER",
};

} // namespace

std::string_view ToString(CreatureId value) {
    return EnumName(value, NAMES);
}

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<CreatureId> ParseCreatureId(std::string_view name) {
    return ParseEnumName<CreatureId>(name, NAMES);
}

} // namespace quorvale
