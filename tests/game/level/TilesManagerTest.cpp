/*
 * Exercises the component that holds a level's tiles: adding records, finding and deleting them by
 * cell, and listing the cells that block movement. The tests compare three views of the same
 * state, namely the tile list, the child objects in the scene and the log messages. The list
 * changes at once when a tile is deleted, while the checks on destroyed objects come after a step
 * of the app.
 */
#include "game/level/TilesManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixture.h"
#include "engine/scene/Transform.h"
#include "game/core/Features.h"
#include "game/level/TileSpecification.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvale {
namespace {

// Water is a collidable ground tile, grass is ground that can be walked on, the rock is collidable
// and the flowers are not.
constexpr int kWater = 5;
constexpr int kGrass = 23;
constexpr int kRock = 63;
constexpr int kFlowers = 0;

class TileLayer : public ::testing::Test {
protected:
    TileLayer() : layer(app.scene().CreateGameObject("Tiles").AddComponent<TilesManager>()) {
        Features::SetActive(Features::DEBUG);
        // The size is read through the callback at call time, so a test can change the size field
        // after the layer exists.
        layer.levelSize = [this] { return size; };
    }

    // Only exact matches of the whole message count, so rewording a log line in the layer breaks
    // these tests.
    int Count(std::string_view message) const {
        int count = 0;
        for (const auto& entry : capture.entries()) {
            count += entry.message == message ? 1 : 0;
        }
        return count;
    }

    engine::testing::HeadlessApp app;
    TilesManager& layer;
    LevelSize size{28, 28};
    engine::LogCapture capture;
};

TEST_F(TileLayer, AddsEachRecordOnceInOrder) {
    // The third record repeats the first and is skipped, which leaves 3 tiles of 4 records.
    // Flowers on the same cell as grass are kept, because only id and cell together make a
    // duplicate.
    layer.Add({{kGrass, 1, 1}, {kFlowers, 1, 1}, {kGrass, 1, 1}, {kWater, 2, 1}});

    ASSERT_EQ(layer.tiles.size(), 3u);
    EXPECT_EQ(layer.tiles[0]->serializable, (SerializableTile{kGrass, 1, 1}));
    EXPECT_EQ(layer.tiles[1]->serializable, (SerializableTile{kFlowers, 1, 1}));
    EXPECT_EQ(layer.tiles[2]->serializable, (SerializableTile{kWater, 2, 1}));
    EXPECT_EQ(Count("Tile added!"), 3);
    EXPECT_EQ(layer.transform().childCount(), 3);
    EXPECT_TRUE(layer.LevelContainsTile({kFlowers, 1, 1}));
    EXPECT_FALSE(layer.LevelContainsTile({kFlowers, 2, 1}));
    EXPECT_EQ(layer.Add(SerializableTile{kWater, 2, 1}), nullptr);
    EXPECT_EQ(Count("Tile added!"), 3);
}

TEST_F(TileLayer, AnIdWithoutARowLeavesTheLayerUnchanged) {
    layer.Add(SerializableTile{kGrass, 0, 0});
    // Neither the list nor the children may grow when the lookup throws, so the tile has to be
    // created before anything is recorded.
    EXPECT_THROW(layer.Add(SerializableTile{-1, 0, 1}), std::out_of_range);
    EXPECT_EQ(layer.tiles.size(), 1u);
    EXPECT_EQ(layer.transform().childCount(), 1);
}

TEST_F(TileLayer, DeleteRemovesOnlyTheFirstTileOfTheCell) {
    layer.Add({{kGrass, 4, 4}, {kRock, 4, 4}, {kGrass, 5, 4}});
    EXPECT_EQ(layer.GetAtPositionOrNull(4, 4), layer.tiles[0]);
    EXPECT_EQ(layer.GetAtPositionOrNull(6, 4), nullptr);
    // A weak handle shows whether the object is gone without keeping it alive; it is read only
    // after the step.
    engine::Weak<engine::GameObject> first = layer.tiles[0]->gameObject();

    // The cell holds grass and then rock. Deleting takes the grass, which was added first, and the
    // rock becomes the tile found there.
    layer.Delete(4, 4);
    ASSERT_EQ(layer.tiles.size(), 2u);
    EXPECT_EQ(layer.GetAtPositionOrNull(4, 4)->serializable.id, kRock);
    EXPECT_EQ(Count("Tile deleted!"), 1);
    app.Step();
    EXPECT_FALSE(first);

    layer.Delete(9, 9);
    EXPECT_EQ(layer.tiles.size(), 2u);
    EXPECT_EQ(Count("Tile deleted!"), 1);
}

TEST_F(TileLayer, CellsStayApartAcrossSignsAndForgetTheirTilesWhenDeleted) {
    // These neighbours would be mixed up by a cell key that loses the sign or swaps x and y.
    layer.Add({{kGrass, -1, 0}, {kGrass, 0, -1}, {kRock, -1, -1}});
    EXPECT_EQ(layer.tiles.size(), 3u);
    EXPECT_EQ(layer.GetAtPositionOrNull(-1, -1)->serializable.id, kRock);

    layer.Delete(-1, 0);
    EXPECT_EQ(layer.GetAtPositionOrNull(-1, 0), nullptr);
    EXPECT_FALSE(layer.LevelContainsTile({kGrass, -1, 0}));
    EXPECT_TRUE(layer.LevelContainsTile({kGrass, 0, -1}));
    // Adding the record again works only if Delete has also dropped it from the duplicate check;
    // otherwise the result would be null.
    EXPECT_NE(layer.Add(SerializableTile{kGrass, -1, 0}), nullptr);

    layer.DeleteAll();
    EXPECT_EQ(layer.GetAtPositionOrNull(0, -1), nullptr);
    EXPECT_FALSE(layer.LevelContainsTile({kGrass, 0, -1}));
    EXPECT_NE(layer.Add(SerializableTile{kGrass, 0, -1}), nullptr);
    EXPECT_EQ(layer.tiles.size(), 1u);
}

TEST_F(TileLayer, DeleteAllDestroysEveryTile) {
    layer.Add({{kGrass, 0, 0}, {kRock, 1, 0}});
    layer.DeleteAll();
    EXPECT_TRUE(layer.tiles.empty());
    app.Step();
    EXPECT_EQ(layer.transform().childCount(), 0);
    EXPECT_EQ(Count("Tile deleted!"), 0);
}

TEST_F(TileLayer, ReportsCollidableTilesInsideTheLevelOnly) {
    size = {10, 8};
    // With a size of 10 by 8 the inside runs from x 0 to 9 and y 0 to 7. The four tiles at x -1
    // and 10 and at y -1 and 8 drop out, as does the walkable grass. What remains is reported in
    // the order it was added.
    layer.Add({{kRock, 3, 2},
               {kGrass, 4, 2},
               {kWater, -1, 2},
               {kWater, 10, 2},
               {kRock, 2, -1},
               {kRock, 2, 8},
               {kWater, 0, 0},
               {2, 9, 7}});
    EXPECT_EQ(layer.GetCollidableTilePositions(),
              (std::vector<engine::Vec2>{{3.0f, 2.0f}, {0.0f, 0.0f}, {9.0f, 7.0f}}));
}

TEST_F(TileLayer, WithoutALevelSizeNoCellIsInside) {
    // With no callback set, even a rock at the origin is left out, and the call must not fail.
    layer.levelSize = nullptr;
    layer.Add(SerializableTile{kRock, 0, 0});
    EXPECT_TRUE(layer.GetCollidableTilePositions().empty());
}

} // namespace
} // namespace quorvale
