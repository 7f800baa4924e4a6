/*
 * Adds, finds and removes placed tiles. The list keeps them in order of addition and the map holds
 * the same tiles by cell, so Add, Delete and DeleteAll change both together. The handles are weak,
 * so lookups pass over a tile that has been destroyed elsewhere.
 */
#include "game/level/TilesManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Logger.h"
#include "game/level/TileSpecification.h"

#include <algorithm>

namespace quorvale {

// Duplicates are skipped, but an id without a row throws and leaves the tiles added before it in
// place.
void TilesManager::Add(const std::vector<SerializableTile>& records) {
    for (const SerializableTile& tile : records) {
        Add(tile);
    }
}

TileController* TilesManager::Add(const SerializableTile& tile) {
    // Only an equal record is refused; tiles with different ids can share a cell.
    if (LevelContainsTile(tile)) {
        return nullptr;
    }
    TileController& created = TileSpecification::CreateTile(tile, transform());
    tiles.emplace_back(created);
    cells_[CellKey(tile.x, tile.y)].emplace_back(created);
    Logger::Log("Tile added!");
    return &created;
}

uint64_t TilesManager::CellKey(int x, int y) {
    // Casting y to 32 unsigned bits first keeps a negative y from spreading its sign over x: (1,
    // -1) gives 0x00000001FFFFFFFF.
    return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y);
}

const std::vector<engine::Weak<TileController>>* TilesManager::TilesAt(int x, int y) const {
    const auto cell = cells_.find(CellKey(x, y));
    return cell == cells_.end() ? nullptr : &cell->second;
}

bool TilesManager::LevelContainsTile(const SerializableTile& tile) const {
    const std::vector<engine::Weak<TileController>>* cell = TilesAt(tile.x, tile.y);
    return cell != nullptr &&
           std::any_of(cell->begin(), cell->end(), [&](const engine::Weak<TileController>& placed) {
               return placed && placed->serializable == tile;
           });
}

TileController* TilesManager::GetAtPositionOrNull(int x, int y) const {
    const std::vector<engine::Weak<TileController>>* cell = TilesAt(x, y);
    if (cell == nullptr) {
        return nullptr;
    }
    const auto found = std::find_if(cell->begin(), cell->end(),
                                    [](const engine::Weak<TileController>& placed) { return bool(placed); });
    return found == cell->end() ? nullptr : found->get();
}

void TilesManager::Delete(int x, int y) {
    TileController* tile = GetAtPositionOrNull(x, y);
    if (tile == nullptr) {
        return;
    }
    // The lookup above found a live tile in this cell, so the cell and the tile's entry in it are
    // present and the searches need no check for a miss.
    const auto cell = cells_.find(CellKey(x, y));
    cell->second.erase(std::find(cell->second.begin(), cell->second.end(), tile));
    if (cell->second.empty()) {
        cells_.erase(cell);
    }
    tiles.erase(std::find(tiles.begin(), tiles.end(), tile));
    // Destroyed after both erasures, which still compare handles with this tile.
    scene().Destroy(tile->gameObject());
    Logger::Log("Tile deleted!");
}

void TilesManager::DeleteAll() {
    for (const auto& listed : tiles) {
        if (TileController* tile = listed.get()) {
            scene().Destroy(tile->gameObject());
        }
    }
    tiles.clear();
    cells_.clear();
}

std::vector<engine::Vec2> TilesManager::GetCollidableTilePositions() const {
    const LevelSize size = levelSize ? levelSize() : LevelSize{};
    std::vector<engine::Vec2> positions;
    for (const auto& listed : tiles) {
        const TileController* tile = listed.get();
        if (tile == nullptr) {
            continue;
        }
        const SerializableTile& record = tile->serializable;
        // A tile may lie outside the level and is then left out: with a width of 10, x 9 counts
        // and x 10 does not. A cell with two colliding tiles is listed twice.
        const bool inside = record.x >= 0 && record.x < size.width && record.y >= 0 && record.y < size.height;
        if (inside && TileSpecification::GetTileDataByTileId(record.id).collidable) {
            positions.emplace_back(static_cast<float>(record.x), static_cast<float>(record.y));
        }
    }
    return positions;
}

} // namespace quorvale
