#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/level/SerializableTile.h"
#include "game/level/TileData.h"

#include <memory>

namespace engine {
class Transform;
}

namespace quorvale {

class TileController;

// The tile table and the factory of placed tiles.
//
// The level's asset holder hands its atlas over once it is loaded:
//     TileSpecification::SetTilesTexture(levelAssets.tilesTexture);
// CreateTile draws every tile from that texture.
class TileSpecification {
public:
    static constexpr int TILES_PER_ATLAS_ROW = 32;
    static constexpr float EDGE_RADIUS = 0.025f;

    // Throws std::out_of_range "No tile data defined for id: <id>" for an id without a row.
    static TileData GetTileDataByTileId(int id);
    // Made from `texture` on the first request for an id and shared from then on. Ids without a
    // row still get their square, which may lie outside the atlas and then shows nothing.
    static engine::Sprite GetTileSprite(const std::shared_ptr<const engine::Texture>& texture, int id);
    // Fails on an id without a row before anything is created.
    static TileController& CreateTile(const SerializableTile& tile, engine::Transform& parent);

    static void SetTilesTexture(std::shared_ptr<const engine::Texture> texture);
    static const std::shared_ptr<const engine::Texture>& tilesTexture();
};

} // namespace quorvale
