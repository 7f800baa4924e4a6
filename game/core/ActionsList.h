#pragma once

#include "game/core/Callback.h"

#include <vector>

namespace quorvale {

// Callbacks in the order they were added.
using ActionsList = std::vector<Callback>;

} // namespace quorvale
