/*
 * Turns a tile id into a placed game object. A switch maps the id to one of nine shared rows, from
 * which CreateTile takes the layer, the colliders and the draw order offset, while the picture is
 * cut from the atlas and cached by id. The atlas and the cache live in function statics shared by
 * all callers, so SetTilesTexture has to run before the first CreateTile for its pictures to come
 * from that atlas.
 */
#include "game/level/TileSpecification.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/Constants.h"
#include "game/level/TileController.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace quorvale {
namespace {

using Layer = SortingLayerId;

struct TileRow {
    Layer layer;
    bool collidable;
    float offset;
    bool fake3dFront;
};

constexpr TileRow kPlain{Layer::GAME_ELEMENTS, false, 0.0f, false};
// An offset of -1 sorts the tile as if it stood one unit lower, which raises its order by 1000.
constexpr TileRow kTall{Layer::GAME_ELEMENTS, false, -1.0f, false};
constexpr TileRow kWallFront{Layer::GAME_ELEMENTS, true, 0.0f, true};
constexpr TileRow kWater{Layer::GROUND, true, 0.0f, false};
constexpr TileRow kTaller{Layer::GAME_ELEMENTS, false, -2.0f, false};
constexpr TileRow kBlock{Layer::GAME_ELEMENTS, true, 0.0f, false};
constexpr TileRow kGround{Layer::GROUND, false, 0.0f, false};
constexpr TileRow kHighObstacle{Layer::GAME_ELEMENTS, true, -1.5f, false};
constexpr TileRow kTallObstacle{Layer::GAME_ELEMENTS, true, -1.0f, false};

constexpr int kTileCount = 66;

// Null marks an id outside 0 to 65. Inside that range each id has a row, because the default case
// takes those not listed.
const TileRow* RowOf(int id) {
    if (id < 0 || id >= kTileCount) {
        return nullptr;
    }
    switch (id) {
    case 1:
    case 17:
    case 18:
    case 19:
    case 50:
    case 51:
    case 52:
    case 61:
    case 62:
        return &kTall;
    case 2:
    case 53:
    case 54:
    case 55:
    case 58:
        return &kWallFront;
    case 5:
        return &kWater;
    case 14:
    case 15:
    case 16:
    case 56:
        return &kTaller;
    case 21:
        return &kBlock;
    case 57:
        return &kHighObstacle;
    case 63:
    case 64:
    case 65:
        return &kTallObstacle;
    default:
        // Ids 23 to 49 are ground; the other unlisted ones, such as 0, 3 or 22, are plain.
        return id >= 23 && id <= 49 ? &kGround : &kPlain;
    }
}

std::unordered_map<int, engine::Sprite>& TileSprites() {
    static std::unordered_map<int, engine::Sprite> tileSprites;
    return tileSprites;
}

std::shared_ptr<const engine::Texture>& TilesTexture() {
    static std::shared_ptr<const engine::Texture> texture;
    return texture;
}

} // namespace

TileData TileSpecification::GetTileDataByTileId(int id) {
    const TileRow* row = RowOf(id);
    if (row == nullptr) {
        throw std::out_of_range("No tile data defined for id: " + std::to_string(id));
    }
    return {id, row->layer, row->collidable, row->offset, row->fake3dFront};
}

engine::Sprite TileSpecification::GetTileSprite(const std::shared_ptr<const engine::Texture>& texture,
                                                int id) {
    auto& cache = TileSprites();
    if (auto it = cache.find(id); it != cache.end()) {
        return it->second;
    }
    constexpr int size = Constants::PIXELS_PER_UNIT;
    // Floor division keeps negative ids on their own square instead of folding onto valid ones.
    const int column = ((id % TILES_PER_ATLAS_ROW) + TILES_PER_ATLAS_ROW) % TILES_PER_ATLAS_ROW;
    // Taking the column off first makes the division exact: id 33 gives column 1 and row 1, id -1
    // gives column 31 and row -1.
    const int row = (id - column) / TILES_PER_ATLAS_ROW;
    // The square is as many pixels wide as there are pixels in a unit, so the sprite covers one
    // world unit around its centre.
    engine::Sprite sprite =
        engine::Sprite::Create(texture, {column * size, row * size, size, size}, {0.5f, 0.5f},
                               static_cast<float>(Constants::PIXELS_PER_UNIT));
    cache.emplace(id, sprite);
    return sprite;
}

TileController& TileSpecification::CreateTile(const SerializableTile& tile, engine::Transform& parent) {
    const TileData row = GetTileDataByTileId(tile.id);

    engine::GameObject& object =
        parent.gameObject().scene().CreateGameObject(std::to_string(tile.id), &parent);
    // Has to come before Initialize, which computes the draw order from the object's y.
    object.transform().SetPosition(
        engine::Vec3(static_cast<float>(tile.x), static_cast<float>(tile.y), 0.0f));

    auto& renderer = object.AddComponent<engine::SpriteRenderer>(GetTileSprite(tilesTexture(), tile.id));
    renderer.SetSortingLayer(static_cast<int>(row.sortingLayerId));

    if (row.collidable) {
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize(renderer.sprite().worldSize());
        box.SetEdgeRadius(EDGE_RADIUS);
        if (row.fake3dFront) {
            // The second box spans the upper half of the cell: centred at 0.25 and 0.5 high, it
            // reaches from 0 to 0.5 above the tile's centre, before the edge radius.
            auto& upperHalf = object.AddComponent<engine::BoxCollider2D>();
            upperHalf.SetEdgeRadius(EDGE_RADIUS);
            upperHalf.SetOffset({0.0f, 0.25f});
            upperHalf.SetSize({1.0f, 0.5f});
        }
    }

    // Added after the renderer and the colliders, because its Awake looks them up on the same
    // object.
    auto& controller = object.AddComponent<TileController>();
    controller.Initialize(tile, row);
    return controller;
}

void TileSpecification::SetTilesTexture(std::shared_ptr<const engine::Texture> texture) {
    TilesTexture() = std::move(texture);
}

const std::shared_ptr<const engine::Texture>& TileSpecification::tilesTexture() {
    return TilesTexture();
}

} // namespace quorvale
