/*
 * Loads the level files from the source tree, parses each with LevelDocument and checks the result
 * against the rules a playable level must keep. Two parameterised tests run for each level named
 * in the instantiation: one compares the written text with the file, the other walks tiles and
 * creatures cell by cell. Two further tests look at one level each, the first for the layout of
 * its spawners, the second for the creature kinds it holds. Tile properties come from
 * TileSpecification, so a change to that table can make a level fail here.
 */
#include "engine/core/Log.h"
#include "game/core/Features.h"
#include "game/level/LevelDocument.h"
#include "game/level/TileSpecification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace quorvale {
namespace {

// A file that can't be opened yields an empty string rather than an error, which is why the first
// test asserts that the text is not empty before it parses.
std::string ReadLevelFile(const std::string& name) {
    std::ifstream file(std::filesystem::path(QUORVALE_SOURCE_DIR) / "assets/Levels" / (name + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class PackagedLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(PackagedLevel, ReadsWithoutWarningsAndWritesBackTheSameBytes) {
    Features::SetActive(Features::DEBUG);
    // The capture has to exist before Read runs, or warnings logged while parsing would go unseen.
    engine::LogCapture capture;
    const std::string text = ReadLevelFile(GetParam());
    ASSERT_FALSE(text.empty());
    const auto level = LevelDocument::Read(text, GetParam() + ".json");
    ASSERT_TRUE(level.has_value());
    EXPECT_TRUE(capture.entries().empty());
    // The comparison is by byte, so key order, spacing and number format in the file must be
    // exactly what Write produces. A level edited by hand into another layout fails even when its
    // content is equal.
    EXPECT_EQ(LevelDocument::Write(*level), text);
}

TEST_P(PackagedLevel, HoldsOnlyKnownDistinctTilesAndPlayableCreatures) {
    const auto level = LevelDocument::Read(ReadLevelFile(GetParam()), GetParam() + ".json");
    ASSERT_TRUE(level.has_value());
    // The key is id plus cell: different tiles may stack on one cell, but the same id twice on a
    // cell is a duplicate.
    std::set<std::tuple<int, int, int>> seen;
    std::set<std::pair<int, int>> ground;
    std::set<std::pair<int, int>> blocked;
    for (const SerializableTile& tile : level->tiles) {
        EXPECT_TRUE(seen.insert({tile.id, tile.x, tile.y}).second) << "duplicate tile " << tile.id;
        // An id without a row throws here and so fails the test, which is how unknown tiles are
        // found.
        const TileData row = TileSpecification::GetTileDataByTileId(tile.id);
        if (row.sortingLayerId == SortingLayerId::GROUND) {
            ground.insert({tile.x, tile.y});
        }
        if (row.collidable) {
            blocked.insert({tile.x, tile.y});
        }
    }
    for (int y = 0; y < level->height; ++y) {
        for (int x = 0; x < level->width; ++x) {
            EXPECT_TRUE(ground.count({x, y})) << "no ground at " << x << ", " << y;
        }
    }
    int spawns = 0;
    for (const SerializableCreature& creature : level->creatures) {
        EXPECT_NE(creature.id, CreatureId::PLAYER);
        // Tiles are centred on whole coordinates, so rounding gives the cell a creature stands in:
        // 4.4 falls in cell 4 and 4.6 in cell 5.
        const std::pair<int, int> cell{static_cast<int>(std::lround(creature.x)),
                                       static_cast<int>(std::lround(creature.y))};
        EXPECT_FALSE(blocked.count(cell))
            << "creature on a blocked cell " << cell.first << ", " << cell.second;
        spawns += creature.id == CreatureId::SPAWN ? 1 : 0;
    }
    EXPECT_EQ(spawns, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, PackagedLevel, ::testing::Values("GRASSLAND", "TEST"));

TEST(PackagedLevel, GrasslandIsAFullArenaWithSpawnersAtTheEdgesAndTheSpawnInTheMiddle) {
    const auto level = LevelDocument::Read(ReadLevelFile("GRASSLAND"), "GRASSLAND.json");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->width, 28);
    EXPECT_EQ(level->height, 28);
    int edgeSpawners = 0;
    int chestSpawners = 0;
    for (const SerializableCreature& creature : level->creatures) {
        // Cells run from 0 to 27, so this is the distance to the nearest border cell. A spawner at
        // (25, 10) gives min(25, 10, 2, 17) = 2 and counts as an edge spawner; the middle of the
        // same range is 13.5.
        const float edgeDistance = std::min({creature.x, creature.y, 27.0f - creature.x, 27.0f - creature.y});
        edgeSpawners += creature.id == CreatureId::MONSTER_SPAWNER && edgeDistance <= 3.0f ? 1 : 0;
        chestSpawners += creature.id == CreatureId::CHEST_SPAWNER ? 1 : 0;
        if (creature.id == CreatureId::SPAWN) {
            EXPECT_LE(std::abs(creature.x - 13.5f), 2.0f);
            EXPECT_LE(std::abs(creature.y - 13.5f), 2.0f);
        }
    }
    EXPECT_GE(edgeSpawners, 4);
    EXPECT_GE(chestSpawners, 2);
}

// The test arena shows every kind a level document can place: all but the hero, which the level
// makes, and the projectiles, which only fly with the launch data of their shooter.
TEST(PackagedLevel, TestHoldsEveryKindALevelPlaces) {
    const auto level = LevelDocument::Read(ReadLevelFile("TEST"), "TEST.json");
    ASSERT_TRUE(level.has_value());
    std::set<CreatureId> kinds;
    for (const SerializableCreature& creature : level->creatures) {
        kinds.insert(creature.id);
    }
    // Going through all ids means that a newly added kind fails here until it is placed in the
    // level or listed as an exception.
    for (int32_t id = 0; id < kCreatureIdCount; ++id) {
        const auto kind = static_cast<CreatureId>(id);
        const bool placed = kind != CreatureId::PLAYER && kind != CreatureId::ARROW_PROJECTILE &&
                            kind != CreatureId::MAGIC_PROJECTILE && kind != CreatureId::SHURIKEN_PROJECTILE;
        EXPECT_EQ(kinds.count(kind), placed ? 1u : 0u) << ToString(kind);
    }
}

} // namespace
} // namespace quorvale
