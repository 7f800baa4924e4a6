#pragma once

#include "game/core/Vec2List.h"
#include "game/pathfinding/Grid.h"

#include <functional>
#include <memory>

namespace quorvale {

// One queued path request. The grid is shared so that it outlives a level's rebuild of its grid
// until the last request on it has been answered.
struct PathfindingTask {
    std::shared_ptr<const Grid> grid;
    Vec2 start;
    Vec2 finish;
    std::function<void(Vec2List)> onResult;
};

} // namespace quorvale
