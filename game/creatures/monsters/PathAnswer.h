#pragma once

#include "game/core/Vec2List.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace quorvale {

// Where the path-finding worker posts a monster's answer for the main thread to take whole. The
// worker holds the lock only to move a finished list in; the main thread checks the flag first, so
// a monster without news takes no lock at all.
class PathAnswer {
public:
    // Worker thread.
    void Post(Vec2List path);
    // Main thread: the posted list, or none when nothing arrived since the last take.
    std::optional<Vec2List> Take();

private:
    std::mutex mutex_;
    std::optional<Vec2List> path_;
    std::atomic<bool> posted_ = false;
};

} // namespace quorvale
