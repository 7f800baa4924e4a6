#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// Facing and movement directions.
enum class Direction : int32_t {
    ZERO = 0,
    UP = 1,
    RIGHT = 2,
    DOWN = 3,
    LEFT = 4,
};

inline constexpr int32_t kDirectionCount = 5;

// The value's name as written in the enumeration; throws ImpossibleException outside it.
std::string_view ToString(Direction value);
std::optional<Direction> ParseDirection(std::string_view name);

} // namespace quorvale
