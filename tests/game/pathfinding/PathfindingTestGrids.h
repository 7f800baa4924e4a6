#pragma once

#include "game/pathfinding/Grid.h"

#include <utility>
#include <vector>

namespace quorvale::testing {

// A width x height grid whose listed cells are blocked.
inline Grid MakeGrid(int width, int height, const std::vector<std::pair<int, int>>& blocked = {}) {
    std::vector<std::vector<bool>> table(width, std::vector<bool>(height, false));
    for (const auto& [x, y] : blocked) {
        table[x][y] = true;
    }
    return Grid(table);
}

} // namespace quorvale::testing
