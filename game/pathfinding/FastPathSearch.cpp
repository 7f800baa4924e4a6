#include "game/pathfinding/FastPathSearch.h"

#include "game/pathfinding/CellDistance.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace quorvale {
namespace {

constexpr uint32_t STEP_COST = 10;
constexpr uint32_t CELL_BITS = std::bit_width(Grid::MAX_CELLS);
constexpr int32_t ONLY_FIRST = -1;
constexpr int32_t EMPTY = -2;

// Both edges are excluded: with a width of 10, x = 0.0 and x = 10.0 are outside, while 0.5 falls
// in column 0 and 9.9 in column 9. Truncating an inside point therefore gives a valid cell.
bool Inside(const Grid& grid, Vec2 point) {
    return 0.0f < point.x && point.x < static_cast<float>(grid.width()) && 0.0f < point.y &&
           point.y < static_cast<float>(grid.height());
}

// The neighbours in the reference's order (left, right, below, above), each storing the direction
// back to the cell it was entered from, and the steps to them.
enum Back : uint32_t { FROM_RIGHT, FROM_LEFT, FROM_ABOVE, FROM_BELOW };
constexpr int COLUMN_STEPS[] = {-1, 1, 0, 0};
constexpr int ROW_STEPS[] = {0, 0, -1, 1};

} // namespace

void FastPathSearch::BeginSearch(const Grid& grid) {
    if (grid.width() != cellsWidth_ || grid.height() != cellsHeight_) {
        cellsWidth_ = grid.width();
        cellsHeight_ = grid.height();
        const size_t cells = grid.WalkableCells().size();
        keys_.assign(cells, 0);
        // gCost counts at most one step per cell, and two keys above the open ones are closed.
        stampSpan_ = std::bit_ceil(static_cast<uint32_t>(cells) + 2);
        lastStamp_ = (uint32_t{1} << 30) / stampSpan_ - 1;
        stamp_ = 0;
        const uint32_t hSlots =
            static_cast<uint32_t>(CellDistance(cellsWidth_, cellsHeight_)) / STEP_COST + 1;
        wordsPerSlot_ = (hSlots + 63) / 64;
        buckets_.assign(COST_SLOTS * wordsPerSlot_ * 64, Bucket{-1, -1, EMPTY});
        pool_.resize(4 * cells + 1);
        bucketMasks_.assign(COST_SLOTS * wordsPerSlot_, 0);
    }
    if (stamp_ == lastStamp_) {
        std::fill(keys_.begin(), keys_.end(), 0);
        stamp_ = 0;
    }
    ++stamp_;
    // A search that reached its goal leaves nodes in the buckets.
    for (size_t word = 0; word < bucketMasks_.size(); ++word) {
        for (uint64_t& mask = bucketMasks_[word]; mask != 0; mask &= mask - 1) {
            buckets_[word * 64 + std::countr_zero(mask)].last = EMPTY;
        }
    }
}

struct FastPathSearch::OpenSet {
    Bucket* buckets;
    PooledEntry* pool;
    uint64_t* masks;
    uint32_t wordsPerSlot;
    // Bit s is set while FCost slot s holds a node.
    uint32_t slotMask = 0;
    uint32_t lowestFCost = 0;
    int32_t size = 0;

    bool empty() const { return slotMask == 0; }

    Bucket& BucketOf(uint32_t fCost, uint32_t hCost) {
        const uint32_t slot = fCost & (COST_SLOTS - 1);
        const uint32_t bucket = slot * wordsPerSlot * 64 + hCost / STEP_COST;
        masks[bucket / 64] |= uint64_t{1} << (bucket % 64);
        slotMask |= uint32_t{1} << slot;
        return buckets[bucket];
    }

    // A pushed node is new to the search, so it comes after every node in its bucket; a node whose
    // cost dropped while open never comes here (see CalculatePath).
    void Append(uint32_t fCost, uint32_t hCost, int32_t cell) {
        Bucket& bucket = BucketOf(fCost, hCost);
        if (bucket.last == EMPTY) {
            bucket = {cell, -1, ONLY_FIRST};
            return;
        }
        const int32_t index = size++;
        pool[index] = {cell, -1};
        (bucket.last == ONLY_FIRST ? bucket.next : pool[bucket.last].next) = index;
        bucket.last = index;
    }

    int32_t PopBest() {
        // Every open FCost lies within a ring's length above the lowest.
        lowestFCost += std::countr_zero(std::rotr(slotMask, lowestFCost & (COST_SLOTS - 1)));
        const uint32_t slot = lowestFCost & (COST_SLOTS - 1);
        uint64_t* slotMasks = &masks[slot * wordsPerSlot];
        uint32_t word = 0;
        while (slotMasks[word] == 0) {
            ++word;
        }
        Bucket& bucket = buckets[(slot * wordsPerSlot + word) * 64 + std::countr_zero(slotMasks[word])];
        const int32_t earliest = bucket.cell;
        if (bucket.next >= 0) {
            const PooledEntry second = pool[bucket.next];
            if (bucket.last == bucket.next) {
                bucket.last = ONLY_FIRST;
            }
            bucket.cell = second.cell;
            bucket.next = second.next;
        } else {
            bucket.last = EMPTY;
            slotMasks[word] &= slotMasks[word] - 1;
            if (slotMasks[word] == 0 &&
                std::all_of(slotMasks, slotMasks + wordsPerSlot, [](uint64_t mask) { return mask == 0; })) {
                slotMask &= ~(uint32_t{1} << slot);
            }
        }
        return earliest;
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
    OpenSet open{buckets_.data(), pool_.data(), bucketMasks_.data(), wordsPerSlot_};
    uint32_t* const keys = keys_.data();
    const uint32_t openFloor = stamp_ * stampSpan_ << 2;
    const uint32_t zeroCostKey = openFloor + ((stampSpan_ - 2) << 2);
    const uint32_t closedKey = openFloor + ((stampSpan_ - 1) << 2);
    // CellDistance without branches: which axis is the longer is as good as random.
    const auto estimate = [endX, endY](int x, int y) {
        const uint32_t distanceX = static_cast<uint32_t>(std::abs(x - endX));
        const uint32_t distanceY = static_cast<uint32_t>(std::abs(y - endY));
        return 4 * (distanceX + distanceY) + 6 * std::max(distanceX, distanceY);
    };
    int expanded = 0;
    // The column of a cell by a multiplication instead of a division, exact below 2^CELL_BITS.
    const uint32_t columnShift = CELL_BITS + std::bit_width(static_cast<uint32_t>(height) - 1);
    const uint64_t columnReciprocal = ((uint64_t{1} << columnShift) + height - 1) / height;
    const int32_t cellSteps[] = {-height, height, -1, 1};
    keys[startCell] = zeroCostKey;
    const uint32_t startH = estimate(startX, startY);
    open.lowestFCost = startH;
    open.Append(startH, startH, startCell);

    // A neighbour entered with the FCost of the node it came from and an hCost 10 lower is at once
    // the best open node, so it skips the queue: no open FCost is lower, open nodes of that FCost
    // and a lower hCost would have been taken before, and only one neighbour lies 10 nearer the
    // goal. A node whose cost drops while open is always such a neighbour: open FCosts lie within
    // 20 above the lowest and a drop is at least 20, so it drops to the lowest FCost, which leaves
    // its hCost 10 below its new parent's.
    int32_t next = -1;
    while (next >= 0 || !open.empty()) {
        const int32_t currentCell = next >= 0 ? next : open.PopBest();
        next = -1;
        uint32_t& currentKey = keys[currentCell];
        // A node whose cost dropped while open left an older entry behind; it surfaces only after
        // the newer one has closed the node.
        if (currentKey >= closedKey) {
            continue;
        }
        const uint32_t steps = (zeroCostKey - (currentKey & ~uint32_t{3})) >> 2;
        currentKey = closedKey | (currentKey & 3);
        ++expanded;
        if (currentCell == endCell) {
            expanded_ = expanded;
            return Retrace(grid, endCell, steps);
        }
        const int x = static_cast<int>(static_cast<uint64_t>(currentCell) * columnReciprocal >> columnShift);
        const int y = currentCell - x * height;
        // A neighbour is entered if its key lies below this: new to this search, or open at a
        // higher cost.
        const uint32_t enteredKey = zeroCostKey - ((steps + 1) << 2);
        const uint32_t newCost = (steps + 1) * STEP_COST;
        const uint32_t nearerH = open.lowestFCost - newCost;
        // Among random walls the four tests' outcomes are as good as random, so all four are made
        // first without branches; a neighbour outside the grid is tested as this cell, closed. The
        // entered neighbours then go in the reference's order.
        const bool inside[] = {x > 0, x + 1 < width, y > 0, y + 1 < height};
        uint32_t entered = 0;
        for (uint32_t back = 0; back < 4; ++back) {
            const int32_t neighbour = inside[back] ? currentCell + cellSteps[back] : currentCell;
            entered |= static_cast<uint32_t>((walkable[neighbour] != 0) & (keys[neighbour] < enteredKey))
                       << back;
        }
        for (; entered != 0; entered &= entered - 1) {
            const uint32_t back = static_cast<uint32_t>(std::countr_zero(entered));
            const int32_t neighbour = currentCell + cellSteps[back];
            keys[neighbour] = enteredKey | back;
            const uint32_t hCost = estimate(x + COLUMN_STEPS[back], y + ROW_STEPS[back]);
            if (hCost == nearerH) {
                next = neighbour;
            } else {
                open.Append(newCost + hCost, hCost, neighbour);
            }
        }
    }
    expanded_ = expanded;
    return std::nullopt;
}

// A path of steps steps holds that many cells after the start, so it is filled from its end.
std::vector<const Node*> FastPathSearch::Retrace(const Grid& grid, int endCell, uint32_t steps) const {
    const int height = grid.height();
    const int backSteps[] = {height, -height, 1, -1};
    std::vector<const Node*> path(steps);
    int cell = endCell;
    for (auto place = path.rbegin(); place != path.rend(); ++place) {
        *place = &grid.GetNode(cell / height, cell % height);
        cell += backSteps[keys_[cell] & 3];
    }
    return path;
}

} // namespace quorvale
