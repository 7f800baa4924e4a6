/*
 * Maps directions to their names and back through one table shared by both functions.
 */
#include "game/core/Direction.h"

#include "game/core/EnumNames.h"

#include <array>

namespace quorvale {
namespace {

// Order matters: RIGHT is 2, the third entry.
constexpr std::array<std::string_view, kDirectionCount> NAMES = {
    "ZERO", "UP", "RIGHT", "DOWN", "LEFT",
};

} // namespace

std::string_view ToString(Direction value) {
    return EnumName(value, NAMES);
}

std::optional<Direction> ParseDirection(std::string_view name) {
    return ParseEnumName<Direction>(name, NAMES);
}

} // namespace quorvale
