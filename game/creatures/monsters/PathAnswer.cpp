/*
 * Passes a path between threads through one slot: a second post before a take replaces the first,
 * so only the latest is delivered.
 */
#include "game/creatures/monsters/PathAnswer.h"

#include <utility>

namespace quorvale {

void PathAnswer::Post(Vec2List path) {
    std::lock_guard lock(mutex_);
    path_ = std::move(path);
    posted_.store(true, std::memory_order_release);
}

std::optional<Vec2List> PathAnswer::Take() {
    if (!posted_.load(std::memory_order_acquire)) {
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    // Cleared under the lock, so no Post can come between this and the exchange and lose its flag.
    posted_.store(false, std::memory_order_relaxed);
    return std::exchange(path_, std::nullopt);
}

} // namespace quorvale
