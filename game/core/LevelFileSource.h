#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// Which directory a level file path points into.
enum class LevelFileSource : int32_t {
    APPLICATION_DATA = 0,
    PERSISTENT_DATA = 1,
};

inline constexpr int32_t kLevelFileSourceCount = 2;

// The value's name as written in the enumeration; throws ImpossibleException outside it.
std::string_view ToString(LevelFileSource value);
std::optional<LevelFileSource> ParseLevelFileSource(std::string_view name);

} // namespace quorvale
