#include "game/pathfinding/FastPathSearch.h"

#include "game/pathfinding/CellDistance.h"

#include <algorithm>
#include <bit>

namespace quorvale {
namespace {

constexpr int STEP_COST = 10;

bool Inside(const Grid& grid, Vec2 point) {
    return 0.0f < point.x && point.x < static_cast<float>(grid.width()) && 0.0f < point.y &&
           point.y < static_cast<float>(grid.height());
}

} // namespace

void FastPathSearch::BeginSearch(const Grid& grid) {
    if (grid.width() != cellsWidth_ || grid.height() != cellsHeight_ || closedMark_ >= UINT32_MAX - 2) {
        cellsWidth_ = grid.width();
        cellsHeight_ = grid.height();
        cells_.assign(grid.WalkableCells().size(), CellState{});
        closedMark_ = 0;
        hSlots_ = CellDistance(cellsWidth_, cellsHeight_) / STEP_COST + 1;
        maskWords_ = (hSlots_ + 63) / 64;
        buckets_.assign(static_cast<size_t>(COST_SLOTS) * hSlots_, Bucket{-1, -1});
        bucketMasks_.assign(static_cast<size_t>(COST_SLOTS) * maskWords_, 0);
        pool_.resize(4 * cells_.size() + 1);
    }
    // A search that reached its goal leaves nodes in the buckets.
    for (int slot = 0; slot < COST_SLOTS; ++slot) {
        if (slotCounts_[slot] == 0) {
            continue;
        }
        for (int word = 0; word < maskWords_; ++word) {
            for (uint64_t& mask = bucketMasks_[slot * maskWords_ + word]; mask != 0; mask &= mask - 1) {
                buckets_[slot * hSlots_ + word * 64 + std::countr_zero(mask)].head = -1;
            }
        }
        slotCounts_[slot] = 0;
    }
    openMark_ = closedMark_ + 1;
    closedMark_ += 2;
}

struct FastPathSearch::OpenSet {
    PooledEntry* pool;
    Bucket* buckets;
    uint64_t* masks;
    int* slotCounts;
    int hSlots;
    int maskWords;
    // Bit s is set while FCost slot s holds a node.
    uint32_t slotMask = 0;
    int lowestFCost = 0;
    int32_t size = 0;

    bool empty() const { return slotMask == 0; }

    void Push(int fCost, int hCost, const OpenEntry& entry) {
        const int slot = fCost & (COST_SLOTS - 1);
        const int hSlot = hCost / STEP_COST;
        Bucket& bucket = buckets[slot * hSlots + hSlot];
        const int32_t index = size++;
        pool[index] = {entry, -1};
        if (bucket.head < 0) {
            bucket.head = bucket.tail = index;
            masks[slot * maskWords + hSlot / 64] |= uint64_t{1} << (hSlot % 64);
        } else if (pool[bucket.tail].entry.entryOrder < entry.entryOrder) {
            pool[bucket.tail].next = index;
            bucket.tail = index;
        } else {
            InsertInOrder(bucket, index);
        }
        ++slotCounts[slot];
        slotMask |= uint32_t{1} << slot;
    }

    // A node whose cost dropped while open keeps its place of entry, earlier than the bucket's last.
    void InsertInOrder(Bucket& bucket, int32_t index) {
        const uint32_t order = pool[index].entry.entryOrder;
        if (order < pool[bucket.head].entry.entryOrder) {
            pool[index].next = bucket.head;
            bucket.head = index;
            return;
        }
        int32_t before = bucket.head;
        while (pool[before].next >= 0 && pool[pool[before].next].entry.entryOrder < order) {
            before = pool[before].next;
        }
        pool[index].next = pool[before].next;
        pool[before].next = index;
        if (pool[index].next < 0) {
            bucket.tail = index;
        }
    }

    OpenEntry PopBest() {
        // Every open FCost lies within a ring's length above the lowest.
        lowestFCost += std::countr_zero(std::rotr(slotMask, lowestFCost & (COST_SLOTS - 1)));
        const int slot = lowestFCost & (COST_SLOTS - 1);
        uint64_t* slotMasks = &masks[slot * maskWords];
        int word = 0;
        while (slotMasks[word] == 0) {
            ++word;
        }
        const int hSlot = word * 64 + std::countr_zero(slotMasks[word]);
        Bucket& bucket = buckets[slot * hSlots + hSlot];
        const PooledEntry& earliest = pool[bucket.head];
        bucket.head = earliest.next;
        if (bucket.head < 0) {
            slotMasks[word] &= ~(uint64_t{1} << (hSlot % 64));
        }
        if (--slotCounts[slot] == 0) {
            slotMask &= ~(uint32_t{1} << slot);
        }
        return earliest.entry;
    }
};

std::optional<std::vector<const Node*>> FastPathSearch::CalculatePath(const Grid& grid, Vec2 start,
                                                                      Vec2 finish) {
    expanded_ = 0;
    if (!Inside(grid, start) || !Inside(grid, finish)) {
        return std::nullopt;
    }
    const int width = grid.width();
    const int height = grid.height();
    const int startX = static_cast<int>(start.x);
    const int startY = static_cast<int>(start.y);
    const int endX = static_cast<int>(finish.x);
    const int endY = static_cast<int>(finish.y);
    const int startCell = grid.Index(startX, startY);
    const int endCell = grid.Index(endX, endY);
    const uint8_t* walkable = grid.WalkableCells().data();
    // A blocked goal is never entered: the reference would search every reachable cell for nothing.
    if (!walkable[endCell] && endCell != startCell) {
        return std::nullopt;
    }

    BeginSearch(grid);
    OpenSet open{pool_.data(), buckets_.data(), bucketMasks_.data(), slotCounts_.data(), hSlots_, maskWords_};
    CellState* const cells = cells_.data();
    const uint32_t openMark = openMark_;
    const uint32_t closedMark = closedMark_;
    uint32_t entries = 0;
    int expanded = 0;
    CellState& first = cells[startCell];
    first.gCost = 0;
    first.mark = openMark;
    first.entryOrder = entries++;
    const int startH = CellDistance(startX - endX, startY - endY);
    open.lowestFCost = startH;
    open.Push(startH, startH, {first.entryOrder, startX, startY});

    while (!open.empty()) {
        const OpenEntry current = open.PopBest();
        const int currentCell = current.x * height + current.y;
        CellState& currentState = cells[currentCell];
        // A node whose cost dropped while open left an older entry behind; it surfaces only after
        // the newer one has closed the node.
        if (currentState.mark == closedMark) {
            continue;
        }
        currentState.mark = closedMark;
        ++expanded;
        if (currentCell == endCell) {
            expanded_ = expanded;
            return Retrace(grid, startCell, endCell);
        }
        const int newCost = currentState.gCost + STEP_COST;
        const auto visit = [&](int neighbour, int x, int y) {
            if (!walkable[neighbour]) {
                return;
            }
            CellState& state = cells[neighbour];
            if (state.mark == closedMark) {
                return;
            }
            const bool isOpen = state.mark == openMark;
            if (isOpen && newCost >= state.gCost) {
                return;
            }
            state.gCost = newCost;
            state.parent = currentCell;
            if (!isOpen) {
                state.mark = openMark;
                state.entryOrder = entries++;
            }
            const int hCost = CellDistance(x - endX, y - endY);
            open.Push(newCost + hCost, hCost, {state.entryOrder, x, y});
        };
        if (current.x > 0) {
            visit(currentCell - height, current.x - 1, current.y);
        }
        if (current.x + 1 < width) {
            visit(currentCell + height, current.x + 1, current.y);
        }
        if (current.y > 0) {
            visit(currentCell - 1, current.x, current.y - 1);
        }
        if (current.y + 1 < height) {
            visit(currentCell + 1, current.x, current.y + 1);
        }
    }
    expanded_ = expanded;
    return std::nullopt;
}

std::vector<const Node*> FastPathSearch::Retrace(const Grid& grid, int startCell, int endCell) const {
    std::vector<const Node*> path;
    const int height = grid.height();
    for (int cell = endCell; cell != startCell; cell = cells_[cell].parent) {
        path.push_back(&grid.GetNode(cell / height, cell % height));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace quorvale
