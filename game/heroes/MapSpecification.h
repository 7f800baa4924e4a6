#pragma once

#include "game/core/MapId.h"

namespace quorvale {

class MapSpecification {
public:
    // Every map costs the same to unlock.
    static int GetUnlockPrice(MapId id);
};

} // namespace quorvale
