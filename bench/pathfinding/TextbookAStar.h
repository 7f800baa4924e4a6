#pragma once

#include "game/core/Vec2List.h"
#include "game/pathfinding/Grid.h"

#include <vector>

// The baseline of the path benchmarks: A* as a textbook writes it, with a binary heap of
// (f, cell) pairs, stale entries skipped, and the per-cell arrays reset before every search. Ties
// fall wherever the heap puts them.
class TextbookAStar {
public:
    // The cells from the first step after start to finish; false when there is no way.
    bool FindPath(const quorvale::Grid& grid, int startX, int startY, int endX, int endY,
                  quorvale::Vec2List& path);

private:
    std::vector<int> gCost_;
    std::vector<int> parent_;
    std::vector<char> closed_;
};
