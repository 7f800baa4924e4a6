/*
 * Turns a table of blocked flags or prices into a flat node array and a matching array of walkable
 * bytes, and finds the cells next to a node. Both constructors go through Build, which checks the
 * table's shape and size before it fills a cell. Both arrays follow the order that Index gives, so
 * one index serves either.
 */
#include "game/pathfinding/Grid.h"

#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace quorvale {

Grid::Grid(const std::vector<std::vector<bool>>& blockedCells) {
    Build(blockedCells);
}

Grid::Grid(const std::vector<std::vector<float>>& prices) {
    Build(prices);
}

template <class Cell> void Grid::Build(const std::vector<std::vector<Cell>>& table) {
    width_ = static_cast<int>(table.size());
    height_ = table.empty() ? 0 : static_cast<int>(table.front().size());
    for (const auto& column : table) {
        if (static_cast<int>(column.size()) != height_) {
            throw std::invalid_argument("Grid table columns differ in length");
        }
    }
    // Multiplied in 64 bits, since the product of two long sides could overflow an int and slip
    // under the limit.
    if (static_cast<uint64_t>(width_) * static_cast<uint64_t>(height_) > MAX_CELLS) {
        throw std::length_error("Grid table has too many cells");
    }
    nodes_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    walkableCells_.resize(nodes_.size());
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            Node& node = GetNode(x, y);
            if constexpr (std::is_same_v<Cell, bool>) {
                // The table marks blocked cells, so true becomes price 0 and false price 1.
                node.Update(table[x][y] ? 0.0f : 1.0f, x, y);
            } else {
                node.Update(static_cast<float>(table[x][y]), x, y);
            }
            walkableCells_[Index(x, y)] = node.walkable ? 1 : 0;
        }
    }
}

std::vector<Node*> Grid::GetNeighbours(const Node& node) {
    std::vector<Node*> neighbours;
    neighbours.reserve(4);
    // This order decides which of two equally good neighbours enters the reference search's open
    // list first, and so which path wins a tie.
    for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        if (Node* neighbour = AddNodeNeighbour(x, y, node)) {
            neighbours.push_back(neighbour);
        }
    }
    return neighbours;
}

Node* Grid::AddNodeNeighbour(int x, int y, const Node& node) {
    if (x == 0 && y == 0) {
        return nullptr;
    }
    const int checkX = node.gridX + x;
    const int checkY = node.gridY + y;
    return Contains(checkX, checkY) ? &GetNode(checkX, checkY) : nullptr;
}

} // namespace quorvale
