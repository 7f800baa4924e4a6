/*
 * Holds the game's enumerations to fixed numbers and names. A table lists the enumerators in
 * numeric order beside their names, and ExpectTable checks it against the count constant, ToString
 * and the matching parser. Reordering, inserting or renaming an enumerator fails here until its
 * table is changed too. The parser is passed in because each enumeration has its own function,
 * whereas ToString is picked by the argument's type.
 */
#include "game/core/CreatureId.h"
#include "game/core/Direction.h"
#include "game/core/HeroId.h"
#include "game/core/ImpossibleException.h"
#include "game/core/LevelFileSource.h"
#include "game/core/LevelManagingMethod.h"
#include "game/core/MagicType.h"
#include "game/core/MapId.h"
#include "game/core/PrimaryWeapon.h"
#include "game/core/SortingLayerId.h"
#include "game/core/UpgradeId.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace quorvale {
namespace {

// A row's position serves as the expected number, so the order of the rows matters. The names are
// views of string literals, which outlive the tables.
template <class Enum> using Table = std::vector<std::pair<Enum, std::string_view>>;

// Row i of a table must be the enumerator with the value i and the name given beside it, and the
// names must lead back to the values.
template <class Enum, class Parse> void ExpectTable(const Table<Enum>& table, int32_t count, Parse parse) {
    // Catches an enumerator that was counted but given no row, or the reverse. The ASSERT leaves
    // just this helper, so the calling test still goes on to its next table.
    ASSERT_EQ(static_cast<int32_t>(table.size()), count);
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& [value, name] = table[i];
        EXPECT_EQ(static_cast<int32_t>(value), static_cast<int32_t>(i)) << name;
        EXPECT_EQ(ToString(value), name);
        // The parser returns an optional, so an unrecognised name compares unequal here and fails
        // the check without throwing.
        EXPECT_EQ(parse(name), value) << name;
    }
    // The two directions treat bad input differently: parsing unknown or empty text gives nullopt,
    // while ToString throws on a number without an enumerator.
    EXPECT_EQ(parse("NOT_A_NAME"), std::nullopt);
    EXPECT_EQ(parse(""), std::nullopt);
    // Values run from 0 to count - 1, so count is the first number past the end; for MapId, with
    // two entries, that is 2. The -1 below covers a lookup that tests just the upper limit.
    EXPECT_THROW(ToString(static_cast<Enum>(count)), ImpossibleException);
    EXPECT_THROW(ToString(static_cast<Enum>(-1)), ImpossibleException);
}

// The row order is the numbering: PLAYER is 0, COIN_ITEM_1 is 15 and SPEED_ZOMBIE_MONSTER is 25. A
// new creature belongs at the end, because one inserted earlier would shift the numbers of those
// after it.
TEST(EnumerationNames, CreatureIdsKeepTheirStoredNumbers) {
    using enum CreatureId;
    // The enumeration is named explicitly because the compiler can't deduce it from a braced list.
    ExpectTable<CreatureId>({{PLAYER, "PLAYER"},
                             {ZOMBIE_MONSTER, "ZOMBIE_MONSTER"},
                             {SPIDER_MONSTER, "SPIDER_MONSTER"},
                             {CHEST, "CHEST"},
                             {BOMB_ITEM, "BOMB_ITEM"},
                             {MINE_ITEM, "MINE_ITEM"},
                             {MONSTER_SPAWNER, "MONSTER_SPAWNER"},
                             {CHEST_SPAWNER, "CHEST_SPAWNER"},
                             {HEART_ITEM, "HEART_ITEM"},
                             {BOMB, "BOMB"},
                             {SPAWN, "SPAWN"},
                             {ARROW_PROJECTILE, "ARROW_PROJECTILE"},
                             {MAGIC_PROJECTILE, "MAGIC_PROJECTILE"},
                             {SHURIKEN_PROJECTILE, "SHURIKEN_PROJECTILE"},
                             {DESTROYABLE_STONE, "DESTROYABLE_STONE"},
                             {COIN_ITEM_1, "COIN_ITEM_1"},
                             {COIN_ITEM_2, "COIN_ITEM_2"},
                             {COIN_ITEM_3, "COIN_ITEM_3"},
                             {COIN_ITEM_4, "COIN_ITEM_4"},
                             {COIN_ITEM_5, "COIN_ITEM_5"},
                             {COIN_ITEM_6, "COIN_ITEM_6"},
                             {COIN_ITEM_7, "COIN_ITEM_7"},
                             {MINE, "MINE"},
                             {DESTROYABLE_STONE_ITEM, "DESTROYABLE_STONE_ITEM"},
                             {SKELETON_MONSTER, "SKELETON_MONSTER"},
                             {SPEED_ZOMBIE_MONSTER, "SPEED_ZOMBIE_MONSTER"}},
                            kCreatureIdCount, ParseCreatureId);
}

TEST(EnumerationNames, SmallEnumerations) {
    ExpectTable<HeroId>({{HeroId::ORMUND, "ORMUND"},
                         {HeroId::SKYE, "SKYE"},
                         {HeroId::TOM, "TOM"},
                         {HeroId::SHADOW, "SHADOW"},
                         {HeroId::LEON, "LEON"}},
                        kHeroIdCount, ParseHeroId);
    ExpectTable<MapId>({{MapId::GRASSLAND, "GRASSLAND"}, {MapId::TEST, "TEST"}}, kMapIdCount, ParseMapId);
    ExpectTable<UpgradeId>({{UpgradeId::MAX_HEALTH, "MAX_HEALTH"},
                            {UpgradeId::ATTACK_DAMAGE, "ATTACK_DAMAGE"},
                            {UpgradeId::ATTACK_COOLDOWN, "ATTACK_COOLDOWN"},
                            {UpgradeId::ATTACK_RECOIL_INTENSITY, "ATTACK_RECOIL_INTENSITY"}},
                           kUpgradeIdCount, ParseUpgradeId);
    ExpectTable<PrimaryWeapon>({{PrimaryWeapon::SWORD, "SWORD"},
                                {PrimaryWeapon::BOW, "BOW"},
                                {PrimaryWeapon::MAGIC, "MAGIC"},
                                {PrimaryWeapon::SHURIKEN, "SHURIKEN"},
                                {PrimaryWeapon::AXE, "AXE"}},
                               kPrimaryWeaponCount, ParsePrimaryWeapon);
    // DEFAULT is 0 and UI_2 is 7; a layer added in the middle would renumber the ones behind it.
    ExpectTable<SortingLayerId>({{SortingLayerId::DEFAULT, "DEFAULT"},
                                 {SortingLayerId::FLOOR, "FLOOR"},
                                 {SortingLayerId::GROUND, "GROUND"},
                                 {SortingLayerId::BELOW_GAME_ELEMENTS, "BELOW_GAME_ELEMENTS"},
                                 {SortingLayerId::GAME_ELEMENTS, "GAME_ELEMENTS"},
                                 {SortingLayerId::ABOVE_GAME_ELEMENTS, "ABOVE_GAME_ELEMENTS"},
                                 {SortingLayerId::UI, "UI"},
                                 {SortingLayerId::UI_2, "UI_2"}},
                                kSortingLayerIdCount, ParseSortingLayerId);
    // ZERO must stay 0 and LEFT 4, because DirectionHelper's random draw uses the number drawn as
    // the direction.
    ExpectTable<Direction>({{Direction::ZERO, "ZERO"},
                            {Direction::UP, "UP"},
                            {Direction::RIGHT, "RIGHT"},
                            {Direction::DOWN, "DOWN"},
                            {Direction::LEFT, "LEFT"}},
                           kDirectionCount, ParseDirection);
    // PLAYER is also a CreatureId name. Each parser returns its own enumeration, so the choice of
    // parser decides what the text means.
    ExpectTable<MagicType>({{MagicType::PLAYER, "PLAYER"}, {MagicType::MONSTER, "MONSTER"}}, kMagicTypeCount,
                           ParseMagicType);
    ExpectTable<LevelFileSource>({{LevelFileSource::APPLICATION_DATA, "APPLICATION_DATA"},
                                  {LevelFileSource::PERSISTENT_DATA, "PERSISTENT_DATA"}},
                                 kLevelFileSourceCount, ParseLevelFileSource);
    ExpectTable<LevelManagingMethod>(
        {{LevelManagingMethod::BY_RESOURCE, "BY_RESOURCE"}, {LevelManagingMethod::BY_FILE, "BY_FILE"}},
        kLevelManagingMethodCount, ParseLevelManagingMethod);
}

TEST(EnumerationNames, ParsingIsExactAndCaseSensitive) {
    EXPECT_EQ(ParseHeroId("skye"), std::nullopt);
    // Surrounding spaces aren't trimmed, so text from outside must be cleaned up before it is
    // parsed.
    EXPECT_EQ(ParseHeroId(" SKYE"), std::nullopt);
    // This is the common beginning of seven coin names, which rules out matching by prefix.
    EXPECT_EQ(ParseCreatureId("COIN_ITEM_"), std::nullopt);
}

} // namespace
} // namespace quorvale
