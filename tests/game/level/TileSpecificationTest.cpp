/*
 * Checks the table that maps a tile id to its layer, collision and draw offset, the cutting of
 * sprites from the atlas, and the building of a tile object from both. The first tests call the
 * static lookups directly. The CreatedTile tests set the shared atlas, create tiles under a parent
 * object in a headless scene and inspect the renderer and colliders that result. Sprites are
 * cached across tests, so the atlas that first serves an id matters for the tests that follow.
 */
#include "game/level/TileSpecification.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixture.h"
#include "engine/scene/Transform.h"
#include "game/level/TileController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quorvale {
namespace {

using Layer = SortingLayerId;

TEST(TileSpecification, TableRowsFollowTheTileGroups) {
    // The samples include ids on both sides of a change: 22 is on GAME_ELEMENTS, 23 and 49 are on
    // GROUND, and 50 is on GAME_ELEMENTS again. The last flag is set for id 2, the tile that gets
    // a second box in CollidersFollowTheRow.
    const std::vector<TileData> expected = {
        {0, Layer::GAME_ELEMENTS, false, 0.0f, false},   {1, Layer::GAME_ELEMENTS, false, -1.0f, false},
        {2, Layer::GAME_ELEMENTS, true, 0.0f, true},     {5, Layer::GROUND, true, 0.0f, false},
        {6, Layer::GAME_ELEMENTS, false, 0.0f, false},   {13, Layer::GAME_ELEMENTS, false, 0.0f, false},
        {14, Layer::GAME_ELEMENTS, false, -2.0f, false}, {16, Layer::GAME_ELEMENTS, false, -2.0f, false},
        {19, Layer::GAME_ELEMENTS, false, -1.0f, false}, {20, Layer::GAME_ELEMENTS, false, 0.0f, false},
        {21, Layer::GAME_ELEMENTS, true, 0.0f, false},   {22, Layer::GAME_ELEMENTS, false, 0.0f, false},
        {23, Layer::GROUND, false, 0.0f, false},         {49, Layer::GROUND, false, 0.0f, false},
        {50, Layer::GAME_ELEMENTS, false, -1.0f, false}, {55, Layer::GAME_ELEMENTS, true, 0.0f, true},
        {56, Layer::GAME_ELEMENTS, false, -2.0f, false}, {57, Layer::GAME_ELEMENTS, true, -1.5f, false},
        {58, Layer::GAME_ELEMENTS, true, 0.0f, true},    {60, Layer::GAME_ELEMENTS, false, 0.0f, false},
        {62, Layer::GAME_ELEMENTS, false, -1.0f, false}, {63, Layer::GAME_ELEMENTS, true, -1.0f, false},
        {65, Layer::GAME_ELEMENTS, true, -1.0f, false},
    };
    for (const TileData& row : expected) {
        EXPECT_EQ(TileSpecification::GetTileDataByTileId(row.id), row) << "id " << row.id;
    }
    // The table has no gaps from 0 to 65, and each row carries the id it is looked up by.
    for (int id = 0; id <= 65; ++id) {
        EXPECT_EQ(TileSpecification::GetTileDataByTileId(id).id, id);
    }
}

TEST(TileSpecification, IdsOutsideTheTableFailWithTheirId) {
    // These are the nearest ids past either end of the table. The message has to name the id,
    // since it is what tells a level's maker which tile is wrong.
    for (int id : {66, -1}) {
        try {
            TileSpecification::GetTileDataByTileId(id);
            ADD_FAILURE() << "no error for id " << id;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), "No tile data defined for id: " + std::to_string(id));
        }
    }
}

TEST(TileSpecification, SpritesCutTheirAtlasSquareFromTheBottomLeftAndAreShared) {
    // An atlas of 512 by 48 holds 3 rows of 32 squares, 16 pixels each. Id 33 is 1 * 32 + 1, so
    // row 1 and column 1, at (16, 16); id 65 is row 2, column 1, at (16, 32); id 31 ends the
    // bottom row at x = 31 * 16 = 496.
    auto atlas = engine::Texture::Solid(512, 48, engine::Texture::Pack(255, 255, 255));
    const engine::Sprite tile33 = TileSpecification::GetTileSprite(atlas, 33);
    EXPECT_EQ(tile33.rect, (engine::RectInt{16, 16, 16, 16}));
    EXPECT_EQ(tile33.pivot, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(tile33.pixelsPerUnit, 16.0f);
    EXPECT_EQ(TileSpecification::GetTileSprite(atlas, 65).rect, (engine::RectInt{16, 32, 16, 16}));
    EXPECT_EQ(TileSpecification::GetTileSprite(atlas, 31).rect, (engine::RectInt{496, 0, 16, 16}));

    // The second atlas is ignored because the sprite for id 33 is already cached: the cache goes
    // by id, not by texture.
    auto other = engine::Texture::Solid(16, 16, engine::Texture::Pack(0, 0, 0));
    EXPECT_EQ(TileSpecification::GetTileSprite(other, 33), tile33);
}

TEST(TileSpecification, IdsWithoutARowStillGetASquareOutsideTheTable) {
    auto atlas = engine::Texture::Solid(512, 48, engine::Texture::Pack(255, 255, 255));
    // The row is rounded down, not towards zero: -1 becomes row -1, column 31, hence (496, -16).
    // Plain integer division would give row 0 and column -1 instead. Id 100 is 3 * 32 + 4, hence
    // (64, 48), just above the atlas.
    EXPECT_EQ(TileSpecification::GetTileSprite(atlas, -1).rect, (engine::RectInt{496, -16, 16, 16}));
    EXPECT_EQ(TileSpecification::GetTileSprite(atlas, 100).rect, (engine::RectInt{64, 48, 16, 16}));
}

// Gives each test a fresh scene with an empty parent for tiles. The atlas is set for the whole
// class of TileSpecification, so the destructor clears it again and later tests don't inherit it.
class CreatedTile : public ::testing::Test {
protected:
    CreatedTile() : parent(app.scene().CreateGameObject("Tiles")) {
        TileSpecification::SetTilesTexture(atlas);
    }
    ~CreatedTile() override { TileSpecification::SetTilesTexture(nullptr); }

    TileController& Create(int id, int x, int y) {
        return TileSpecification::CreateTile({id, x, y}, parent.transform());
    }

    // Must stay declared before parent, because members are initialised in this order and parent
    // is created in this app's scene.
    engine::testing::HeadlessApp app;
    // Sprites stay cached for the whole run, so every test shares one atlas.
    static inline const std::shared_ptr<engine::Texture> atlas =
        engine::Texture::Solid(512, 48, engine::Texture::Pack(90, 160, 60));
    engine::GameObject& parent;
};

TEST_F(CreatedTile, IsANamedChildAtItsCellOnItsRowsLayer) {
    // Id 17 lies in the bottom row of the atlas, so its square starts at x = 17 * 16 = 272. No
    // test in this file may ask for its sprite with another atlas first, or the texture check
    // below would see that one.
    TileController& tile = Create(17, 4, 9);
    EXPECT_EQ(tile.gameObject().name(), "17");
    EXPECT_EQ(tile.transform().parent(), &parent.transform());
    EXPECT_EQ(tile.transform().position(), (engine::Vec3{4.0f, 9.0f, 0.0f}));
    ASSERT_NE(tile.spriteView, nullptr);
    EXPECT_EQ(tile.spriteView->sprite().rect, (engine::RectInt{272, 0, 16, 16}));
    EXPECT_EQ(tile.spriteView->sprite().texture, atlas);
    EXPECT_EQ(tile.spriteView->sortingLayer(), static_cast<int>(Layer::GAME_ELEMENTS));
    EXPECT_EQ(Create(30, 0, 0).spriteView->sortingLayer(), static_cast<int>(Layer::GROUND));
    EXPECT_EQ(tile.serializable, (SerializableTile{17, 4, 9}));
    EXPECT_EQ(tile.tileData, TileSpecification::GetTileDataByTileId(17));
}

TEST_F(CreatedTile, DrawOrderTruncatesTheOffsetY) {
    struct Case {
        int id;
        int x;
        int y;
        int order;
    };
    // The expected orders equal -(y + row offset) * 1000, so tiles further down are drawn later.
    // For id 63 at y 7 the offset -1 gives -6000; for id 57 at y 1 the offset -1.5 gives 500, with
    // the half kept. The x coordinate has no part in it.
    for (const Case& c : std::vector<Case>{
             {63, 3, 7, -6000}, {0, 3, 7, -7000}, {57, 2, 1, 500}, {14, 0, 0, 2000}, {0, 5, -3, 3000}}) {
        EXPECT_EQ(Create(c.id, c.x, c.y).spriteView->sortingOrder(), c.order) << "id " << c.id;
    }
}

TEST_F(CreatedTile, CollidersFollowTheRow) {
    TileController& grass = Create(23, 0, 0);
    EXPECT_EQ(grass.defaultCollider, nullptr);
    EXPECT_TRUE(grass.gameObject().GetComponents<engine::Collider2D>().empty());

    TileController& rock = Create(63, 1, 0);
    auto rockBoxes = rock.gameObject().GetComponents<engine::BoxCollider2D>();
    ASSERT_EQ(rockBoxes.size(), 1u);
    // The full box is the default collider and comes first in the component list; the extra box of
    // a wall front follows it.
    EXPECT_EQ(rock.defaultCollider, rockBoxes[0]);
    EXPECT_EQ(rockBoxes[0]->size(), (engine::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(rockBoxes[0]->offset(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(rockBoxes[0]->edgeRadius(), 0.025f);

    TileController& wallFront = Create(2, 2, 0);
    auto frontBoxes = wallFront.gameObject().GetComponents<engine::BoxCollider2D>();
    ASSERT_EQ(frontBoxes.size(), 2u);
    EXPECT_EQ(wallFront.defaultCollider, frontBoxes[0]);
    EXPECT_EQ(frontBoxes[0]->size(), (engine::Vec2{1.0f, 1.0f}));
    // Half a unit high and shifted up by 0.25, the second box spans y from 0 to 0.5 and so covers
    // the upper half of the cell.
    EXPECT_EQ(frontBoxes[1]->size(), (engine::Vec2{1.0f, 0.5f}));
    EXPECT_EQ(frontBoxes[1]->offset(), (engine::Vec2{0.0f, 0.25f}));
    EXPECT_FLOAT_EQ(frontBoxes[1]->edgeRadius(), 0.025f);
}

TEST_F(CreatedTile, AnIdWithoutARowCreatesNothing) {
    // The lookup has to fail before a child is made, otherwise a half-built tile would stay under
    // the parent.
    EXPECT_THROW(Create(66, 0, 0), std::out_of_range);
    EXPECT_TRUE(parent.transform().children().empty());
}

} // namespace
} // namespace quorvale
