#pragma once

#include <cstdint>

namespace quorvale {

// Which directory a level file path points into.
enum class LevelFileSource : int32_t { APPLICATION_DATA = 0, PERSISTENT_DATA = 1 };

} // namespace quorvale
