/*
 * Finds a shortest four-way path on a grid with A* and a binary heap. Cells are handled as single
 * indices into flat arrays for cost, parent and closed state, which are members so that their
 * storage carries over between calls. Because those arrays are rewritten by each search, one
 * object must not serve two searches at once.
 */
#include "TextbookAStar.h"

#include "game/pathfinding/CellDistance.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <queue>
#include <utility>

bool TextbookAStar::FindPath(const quorvale::Grid& grid, int startX, int startY, int endX, int endY,
                             quorvale::Vec2List& path) {
    const int height = grid.height();
    const size_t cellCount = grid.WalkableCells().size();
    // INT_MAX marks a cell not reached yet, so the first cost offered to it is lower and is taken.
    gCost_.assign(cellCount, INT_MAX);
    parent_.assign(cellCount, -1);
    closed_.assign(cellCount, 0);
    const int start = grid.Index(startX, startY);
    const int end = grid.Index(endX, endY);

    using Entry = std::pair<int, int>;
    // Pairs compare by f first and then by cell index, so std::greater puts the smallest f on top.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    gCost_[start] = 0;
    open.push({quorvale::CellDistance(startX - endX, startY - endY), start});
    path.clear();
    while (!open.empty()) {
        const int current = open.top().second;
        open.pop();
        // A cell is pushed again when its cost drops, and the older entry stays in the heap until
        // it surfaces here.
        if (closed_[current]) {
            continue;
        }
        closed_[current] = 1;
        if (current == end) {
            // Follows the parents back and leaves out the start, so a search from a cell to itself
            // returns true with an empty path.
            for (int cell = end; cell != start; cell = parent_[cell]) {
                // Undoes the index: with a height of 28, cell 59 is x = 2, y = 3.
                path.emplace_back(static_cast<float>(cell / height), static_cast<float>(cell % height));
            }
            std::reverse(path.begin(), path.end());
            return true;
        }
        const int x = current / height;
        const int y = current % height;
        const std::pair<int, int> steps[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : steps) {
            if (!grid.Contains(nx, ny)) {
                continue;
            }
            const int neighbour = grid.Index(nx, ny);
            if (!grid.WalkableCells()[neighbour] || closed_[neighbour]) {
                continue;
            }
            const int cost = gCost_[current] + 10;
            if (cost < gCost_[neighbour]) {
                gCost_[neighbour] = cost;
                parent_[neighbour] = current;
                open.push({cost + quorvale::CellDistance(nx - endX, ny - endY), neighbour});
            }
        }
    }
    return false;
}
