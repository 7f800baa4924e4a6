/*
 * Looks up a finished path by the raw bits of its start, for the one grid and goal held at the
 * time; an answer for another grid or goal, or one that finds the table full, empties it first.
 */
#include "game/pathfinding/PathAnswerCache.h"

#include <cstring>

namespace quorvale {

// The exact coordinates, not their cell: an answer that falls back on the start repeats it.
uint64_t PathAnswerCache::Bits(Vec2 point) {
    static_assert(sizeof(Vec2) == sizeof(uint64_t));
    uint64_t bits = 0;
    std::memcpy(&bits, &point, sizeof(bits));
    return bits;
}

// Grids are compared by address; the shared pointer held here keeps that address from being reused
// by a newer grid.
bool PathAnswerCache::Holds(const std::shared_ptr<const Grid>& grid, Vec2 finish) const {
    return grid_ == grid && Bits(finish_) == Bits(finish);
}

// The result points into the table, so copy it before the next Remember or Clear.
const Vec2List* PathAnswerCache::Find(const std::shared_ptr<const Grid>& grid, Vec2 start, Vec2 finish) {
    if (!Holds(grid, finish)) {
        return nullptr;
    }
    const auto known = answers_.find(Bits(start));
    return known != answers_.end() ? &known->second : nullptr;
}

void PathAnswerCache::Remember(const std::shared_ptr<const Grid>& grid, Vec2 start, Vec2 finish,
                               Vec2List path) {
    if (!Holds(grid, finish) || answers_.size() >= MAX_ANSWERS) {
        answers_.clear();
        grid_ = grid;
        finish_ = finish;
    }
    answers_.insert_or_assign(Bits(start), std::move(path));
}

void PathAnswerCache::Clear() {
    answers_.clear();
    grid_.reset();
}

} // namespace quorvale
