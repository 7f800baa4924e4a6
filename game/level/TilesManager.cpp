#include "game/level/TilesManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Logger.h"
#include "game/level/TileSpecification.h"

#include <algorithm>

namespace quorvale {

void TilesManager::Add(const std::vector<SerializableTile>& records) {
    for (const SerializableTile& tile : records) {
        Add(tile);
    }
}

TileController* TilesManager::Add(const SerializableTile& tile) {
    if (LevelContainsTile(tile)) {
        return nullptr;
    }
    TileController& created = TileSpecification::CreateTile(tile, transform());
    tiles.emplace_back(created);
    Logger::Log("Tile added!");
    return &created;
}

bool TilesManager::LevelContainsTile(const SerializableTile& tile) const {
    return std::any_of(tiles.begin(), tiles.end(), [&](const engine::Weak<TileController>& placed) {
        return placed && placed->serializable == tile;
    });
}

TileController* TilesManager::GetAtPositionOrNull(int x, int y) const {
    auto found = std::find_if(tiles.begin(), tiles.end(), [&](const engine::Weak<TileController>& placed) {
        return placed && placed->serializable.x == x && placed->serializable.y == y;
    });
    return found == tiles.end() ? nullptr : found->get();
}

void TilesManager::Delete(int x, int y) {
    TileController* tile = GetAtPositionOrNull(x, y);
    if (tile == nullptr) {
        return;
    }
    tiles.erase(std::find(tiles.begin(), tiles.end(), tile));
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
        const bool inside = record.x >= 0 && record.x < size.width && record.y >= 0 && record.y < size.height;
        if (inside && TileSpecification::GetTileDataByTileId(record.id).collidable) {
            positions.emplace_back(static_cast<float>(record.x), static_cast<float>(record.y));
        }
    }
    return positions;
}

} // namespace quorvale
