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
    if (grid.width() != cellsWidth_ || grid.height() != cellsHeight_ || search_ == UINT32_MAX) {
        cellsWidth_ = grid.width();
        cellsHeight_ = grid.height();
        cells_.assign(grid.WalkableCells().size(), CellState{});
        search_ = 0;
        hSlots_ = CellDistance(cellsWidth_, cellsHeight_) / STEP_COST + 1;
        maskWords_ = (hSlots_ + 63) / 64;
        bucketHeads_.assign(static_cast<size_t>(COST_SLOTS) * hSlots_, -1);
        bucketMasks_.assign(static_cast<size_t>(COST_SLOTS) * maskWords_, 0);
    }
    // A search that reached its goal leaves nodes in the buckets.
    for (int slot = 0; slot < COST_SLOTS; ++slot) {
        if (slotCounts_[slot] == 0) {
            continue;
        }
        for (int word = 0; word < maskWords_; ++word) {
            for (uint64_t& mask = bucketMasks_[slot * maskWords_ + word]; mask != 0; mask &= mask - 1) {
                bucketHeads_[slot * hSlots_ + word * 64 + std::countr_zero(mask)] = -1;
            }
        }
        slotCounts_[slot] = 0;
    }
    openCount_ = 0;
    pool_.clear();
    ++search_;
}

void FastPathSearch::Push(int fCost, int hCost, const OpenEntry& entry) {
    const int slot = fCost % COST_SLOTS;
    const int hSlot = hCost / STEP_COST;
    int32_t& head = bucketHeads_[slot * hSlots_ + hSlot];
    pool_.push_back({entry, head});
    head = static_cast<int32_t>(pool_.size() - 1);
    bucketMasks_[slot * maskWords_ + hSlot / 64] |= uint64_t{1} << (hSlot % 64);
    ++slotCounts_[slot];
    ++openCount_;
}

FastPathSearch::OpenEntry FastPathSearch::PopBest() {
    while (slotCounts_[lowestFCost_ % COST_SLOTS] == 0) {
        ++lowestFCost_;
    }
    const int slot = lowestFCost_ % COST_SLOTS;
    uint64_t* masks = &bucketMasks_[slot * maskWords_];
    int word = 0;
    while (masks[word] == 0) {
        ++word;
    }
    const int hSlot = word * 64 + std::countr_zero(masks[word]);
    int32_t& head = bucketHeads_[slot * hSlots_ + hSlot];
    int32_t* earliestLink = &head;
    for (int32_t* link = &pool_[head].next; *link >= 0; link = &pool_[*link].next) {
        if (pool_[*link].entry.entryOrder < pool_[*earliestLink].entry.entryOrder) {
            earliestLink = link;
        }
    }
    const int32_t earliest = *earliestLink;
    *earliestLink = pool_[earliest].next;
    if (head < 0) {
        masks[word] &= ~(uint64_t{1} << (hSlot % 64));
    }
    --slotCounts_[slot];
    --openCount_;
    return pool_[earliest].entry;
}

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
    uint32_t entries = 0;
    CellState& first = cells_[startCell];
    first.gCost = 0;
    first.entryOrder = entries++;
    first.openedInSearch = search_;
    const int startH = CellDistance(startX - endX, startY - endY);
    lowestFCost_ = startH;
    Push(startH, startH, {first.entryOrder, startCell, startX, startY});

    while (openCount_ > 0) {
        const OpenEntry current = PopBest();
        CellState& currentState = cells_[current.cell];
        // A node whose cost dropped while open left an older entry behind; it surfaces only after
        // the newer one has closed the node.
        if (currentState.closedInSearch == search_) {
            continue;
        }
        currentState.closedInSearch = search_;
        ++expanded_;
        if (current.cell == endCell) {
            return Retrace(grid, startCell, endCell);
        }
        const int newCost = currentState.gCost + STEP_COST;
        const auto visit = [&](int neighbour, int x, int y) {
            if (!walkable[neighbour]) {
                return;
            }
            CellState& state = cells_[neighbour];
            if (state.closedInSearch == search_) {
                return;
            }
            const bool open = state.openedInSearch == search_;
            if (open && newCost >= state.gCost) {
                return;
            }
            state.gCost = newCost;
            state.parent = current.cell;
            if (!open) {
                state.openedInSearch = search_;
                state.entryOrder = entries++;
            }
            const int hCost = CellDistance(x - endX, y - endY);
            Push(newCost + hCost, hCost, {state.entryOrder, neighbour, x, y});
        };
        if (current.x > 0) {
            visit(current.cell - height, current.x - 1, current.y);
        }
        if (current.x + 1 < width) {
            visit(current.cell + height, current.x + 1, current.y);
        }
        if (current.y > 0) {
            visit(current.cell - 1, current.x, current.y - 1);
        }
        if (current.y + 1 < height) {
            visit(current.cell + 1, current.x, current.y + 1);
        }
    }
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
