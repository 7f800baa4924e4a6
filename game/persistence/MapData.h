#pragma once

#include "engine/platform/Obscured.h"
#include "game/core/MapId.h"

namespace quorvale {

// The stored record of one map. Held obscured against memory editors.
struct MapData {
    MapId id = MapId::GRASSLAND;
    engine::Obscured<bool> unlocked = false;
    engine::Obscured<int> highscore = 0;
};

} // namespace quorvale
