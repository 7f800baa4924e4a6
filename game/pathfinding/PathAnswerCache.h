#pragma once

#include "game/core/Vec2List.h"
#include "game/pathfinding/Grid.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace quorvale {

// The answers found on one grid towards one goal. A level's grid never changes once made (the
// level makes a new one), so an answer holds while grid and goal stay: a crowd round a hero who
// stands still asks the same few questions over and over, and each search costs far more than a
// copy of its answer. Not shared between threads.
class PathAnswerCache {
public:
    // Enough for every cell of the shipped levels; a larger level starts afresh when it is full.
    static constexpr size_t MAX_ANSWERS = 4096;

    const Vec2List* Find(const std::shared_ptr<const Grid>& grid, Vec2 start, Vec2 finish);
    void Remember(const std::shared_ptr<const Grid>& grid, Vec2 start, Vec2 finish, Vec2List path);
    // Lets the grid go, so that a finished level's grid does not live on here.
    void Clear();

private:
    static uint64_t Bits(Vec2 point);
    bool Holds(const std::shared_ptr<const Grid>& grid, Vec2 finish) const;

    std::shared_ptr<const Grid> grid_;
    Vec2 finish_;
    std::unordered_map<uint64_t, Vec2List> answers_;
};

} // namespace quorvale
