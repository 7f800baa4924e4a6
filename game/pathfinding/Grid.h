#pragma once

#include "game/pathfinding/Node.h"

#include <cstdint>
#include <vector>

namespace quorvale {

// The search graph of one state of the level: one node per cell, indexed [column][row]. Built once
// and never changed; a changed level gets a new grid. Shared between the main thread, which reads
// walkability and size, and the path-finding worker.
class Grid {
public:
    // The path search keeps a cell's state and its gCost in one 32-bit word.
    static constexpr uint32_t MAX_CELLS = (uint32_t{1} << 29) - 2;

    // Tables are indexed [column][row] and must be rectangular; a ragged table throws
    // std::invalid_argument, one of more than MAX_CELLS cells std::length_error.
    explicit Grid(const std::vector<std::vector<bool>>& blockedCells);
    explicit Grid(const std::vector<std::vector<float>>& prices);

    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    Node& GetNode(int x, int y) { return nodes_[Index(x, y)]; }
    const Node& GetNode(int x, int y) const { return nodes_[Index(x, y)]; }

    // Left, right, below, above, leaving out cells outside the grid; walkability is not checked.
    std::vector<Node*> GetNeighbours(const Node& node);
    // The node at the offset (x, y) from node, or null for a zero offset or a cell outside the grid.
    Node* AddNodeNeighbour(int x, int y, const Node& node);

    // One byte per cell (1 = walkable) in node order, so a search can scan walkability densely.
    const std::vector<uint8_t>& WalkableCells() const { return walkableCells_; }
    int Index(int x, int y) const { return x * height_ + y; }

private:
    template <class Cell> void Build(const std::vector<std::vector<Cell>>& table);

    std::vector<Node> nodes_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> walkableCells_;
};

} // namespace quorvale
