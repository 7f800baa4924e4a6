#pragma once

#include "game/core/Vec2List.h"
#include "game/pathfinding/Grid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvale {

// The path search of PathfindingEngine::CalculatePath with a bucket queue in place of the scanned
// open list, giving the same path node for node. The reference takes the first node of its open
// list with the smallest (FCost, hCost); a node keeps its place in that list from when it entered
// it, so taking the smallest (FCost, hCost, order of entry) takes the same node every time.
// Scratch space lives here, not in the grid, so the grid is only read. Not thread-safe: one
// instance per thread.
class FastPathSearch {
public:
    std::optional<std::vector<const Node*>> CalculatePath(const Grid& grid, Vec2 start, Vec2 finish);
    // The nodes the last search closed, for measuring it.
    int expandedNodes() const { return expanded_; }

private:
    // mark is the search's openMark_ while the cell is open and closedMark_ once it is closed; the
    // marks of earlier searches are all lower.
    struct CellState {
        int gCost = 0;
        int parent = -1;
        uint32_t entryOrder = 0;
        uint32_t mark = 0;
    };
    struct OpenEntry {
        uint32_t entryOrder;
        int32_t x;
        int32_t y;
    };
    // Buckets are singly linked lists through one pool, which stays warm in the cache, kept in order
    // of entry so that the earliest is at the head.
    struct PooledEntry {
        OpenEntry entry;
        int32_t next;
    };
    struct Bucket {
        int32_t head;
        int32_t tail;
    };

    // The estimate never drops by more than a step costs, so a pushed node's FCost lies between
    // the FCost last taken and 20 above it: a ring of FCost slots covers every open node. Within one
    // FCost, hCost = FCost - gCost and gCost counts steps of 10, so hCost / 10 tells the hCosts of a
    // slot apart.
    static constexpr int COST_SLOTS = 32;

    // The open nodes of one search, working on this object's storage through a copy of its
    // pointers and sizes that the compiler can keep in registers.
    struct OpenSet;

    void BeginSearch(const Grid& grid);
    std::vector<const Node*> Retrace(const Grid& grid, int startCell, int endCell) const;

    std::vector<CellState> cells_;
    uint32_t openMark_ = 0;
    uint32_t closedMark_ = 0;
    int cellsWidth_ = -1;
    int cellsHeight_ = -1;

    int hSlots_ = 0;
    int maskWords_ = 0;
    std::vector<Bucket> buckets_;
    // Sized for the most a search can push: the start, then at most four per closed node.
    std::vector<PooledEntry> pool_;
    std::vector<uint64_t> bucketMasks_;
    std::array<int, COST_SLOTS> slotCounts_{};
    int expanded_ = 0;
};

} // namespace quorvale
