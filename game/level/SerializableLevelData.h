#pragma once

#include "game/level/SerializableCreature.h"
#include "game/level/SerializableTile.h"

#include <cstdint>
#include <vector>

namespace quorvale {

// A level document: its size in cells and its tiles and creatures in level order.
struct SerializableLevelData {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<SerializableTile> tiles;
    std::vector<SerializableCreature> creatures;

    bool operator==(const SerializableLevelData&) const = default;
};

} // namespace quorvale
