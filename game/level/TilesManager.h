#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/level/SerializableTile.h"
#include "game/level/TileController.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace quorvale {

// The size of the level in cells, as far as the tile layer needs to know it.
struct LevelSize {
    int width = 0;
    int height = 0;
};

// The level's tile layer: owns every placed tile, in the order of addition.
//
// The layer reads the level's size through `levelSize`, which the level scene wires to the level
// manager so that the layer needs no knowledge of it:
//     tilesManager.levelSize = [&manager] { return LevelSize{manager.width, manager.height}; };
// Unwired, the level has no cells.
class TilesManager : public engine::Component {
public:
    std::function<LevelSize()> levelSize;
    // Changed only through the layer's operations, which keep their index by cell in step with it.
    std::vector<engine::Weak<TileController>> tiles;

    void Add(const std::vector<SerializableTile>& records);
    // Null for a record the layer already holds; throws for an id without a row.
    TileController* Add(const SerializableTile& tile);
    bool LevelContainsTile(const SerializableTile& tile) const;
    TileController* GetAtPositionOrNull(int x, int y) const;
    // Only the first tile of the cell goes.
    void Delete(int x, int y);
    void DeleteAll();
    std::vector<engine::Vec2> GetCollidableTilePositions() const;

private:
    static uint64_t CellKey(int x, int y);
    const std::vector<engine::Weak<TileController>>* TilesAt(int x, int y) const;

    // The tiles of each cell in the order of addition, so that a level loads in time linear in its
    // tiles.
    std::unordered_map<uint64_t, std::vector<engine::Weak<TileController>>> cells_;
};

} // namespace quorvale
