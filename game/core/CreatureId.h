#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// Every kind of creature in a level. The numbers are stored in level files, so they follow no
// grouping: the pickups and the placed bombs, mines and stones have distinct ids.
enum class CreatureId : int32_t {
    PLAYER = 0,
    ZOMBIE_MONSTER = 1,
    SPIDER_MONSTER = 2,
    CHEST = 3,
    BOMB_ITEM = 4,
    MINE_ITEM = 5,
    MONSTER_SPAWNER = 6,
    CHEST_SPAWNER = 7,
    HEART_ITEM = 8,
    BOMB = 9,
    SPAWN = 10,
    ARROW_PROJECTILE = 11,
    MAGIC_PROJECTILE = 12,
    SHURIKEN_PROJECTILE = 13,
    DESTROYABLE_STONE = 14,
    COIN_ITEM_1 = 15,
    COIN_ITEM_2 = 16,
    COIN_ITEM_3 = 17,
    COIN_ITEM_4 = 18,
    COIN_ITEM_5 = 19,
    COIN_ITEM_6 = 20,
    COIN_ITEM_7 = 21,
    MINE = 22,
    DESTROYABLE_STONE_ITEM = 23,
    SKELETON_MONSTER = 24,
    SPEED_ZOMBIE_MONSTER = 25,
};

inline constexpr int32_t kCreatureIdCount = 26;

// The value's name as written in the enumeration; throws ImpossibleException outside it.
std::string_view ToString(CreatureId value);
std::optional<CreatureId> ParseCreatureId(std::string_view name);

} // namespace quorvale
