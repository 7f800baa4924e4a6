#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace quorvale {

// World positions in units: one cell is one unit.
using Vec2 = engine::Vec2;
// An ordered list of positions, such as a path.
using Vec2List = std::vector<Vec2>;

} // namespace quorvale
