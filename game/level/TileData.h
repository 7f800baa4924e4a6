#pragma once

#include "game/core/SortingLayerId.h"

namespace quorvale {

// One row of the tile table: how a tile id is drawn and whether it blocks.
struct TileData {
    int id = 0;
    SortingLayerId sortingLayerId = SortingLayerId::GAME_ELEMENTS;
    bool collidable = false;
    // Added to the tile's y for its draw order, so tall tiles cover creatures standing behind them.
    float sortingOrderOffset = 0.0f;
    // The front face of a wall: projectiles fly over its main collider.
    bool fake3dFront = false;

    bool operator==(const TileData&) const = default;
};

} // namespace quorvale
