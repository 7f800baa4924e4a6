#pragma once

#include "game/core/Callback.h"

#include <vector>

namespace quorvale {

// Callbacks in the order they were added.
using ActionsList = std::vector<Callback>;

// Removes the callbacks whose owner has been destroyed. A dead owner's address may be reused by a
// new object, so the lists drop them before they compare callbacks.
inline void DropExpiredCallbacks(ActionsList& callbacks) {
    std::erase_if(callbacks, [](const Callback& callback) { return callback.expired(); });
}

} // namespace quorvale
