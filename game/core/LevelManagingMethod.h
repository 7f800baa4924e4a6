#pragma once

#include <cstdint>

namespace quorvale {

// Whether levels are read from the packaged resources or from files.
enum class LevelManagingMethod : int32_t { BY_RESOURCE = 0, BY_FILE = 1 };

} // namespace quorvale
