#pragma once

#include "game/core/Vec2List.h"
#include "game/pathfinding/Grid.h"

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
    // Most buckets never hold more than one node, so a bucket holds its earliest cell itself and
    // links the later ones, in order of entry, through a pool.
    struct Bucket {
        int32_t cell;
        // The pool entry of the bucket's second cell, or -1.
        int32_t next;
        // The pool entry of the bucket's last cell, ONLY_FIRST or EMPTY.
        int32_t last;
    };
    struct PooledEntry {
        int32_t cell;
        int32_t next;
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
    std::vector<const Node*> Retrace(const Grid& grid, int endCell, uint32_t steps) const;

    // One word per cell holds all that a neighbour's visit reads, so the cells' states stay as
    // small as a flood's marks. A search owns the keys from its stamp's floor up: an open cell's
    // key falls by four per step of its gCost from the key of cost zero, a closed cell's lies
    // above every open one, and the low two bits give the direction of its parent. Keys of
    // earlier searches all lie below the floor, so they are cleared only when the stamps run out.
    std::vector<uint32_t> keys_;
    uint32_t stamp_ = 0;
    uint32_t lastStamp_ = 0;
    uint32_t stampSpan_ = 0;
    int cellsWidth_ = -1;
    int cellsHeight_ = -1;

    // The mask words of one FCost slot, enough for one bit per hCost / 10 on the grid.
    uint32_t wordsPerSlot_ = 0;
    std::vector<Bucket> buckets_;
    // Room for the most a search can push: the start, then at most four per closed node.
    std::vector<PooledEntry> pool_;
    // One bit per bucket, set while it holds a node.
    std::vector<uint64_t> bucketMasks_;
    int expanded_ = 0;
};

} // namespace quorvale
