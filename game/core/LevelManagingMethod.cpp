/*
 * Names the ways of managing levels and finds a value by its name, using one table for both.
 */
#include "game/core/LevelManagingMethod.h"

#include "game/core/EnumNames.h"

#include <array>

namespace quorvale {
namespace {

// BY_FILE has value 1 and so must come second.
constexpr std::array<std::string_view, kLevelManagingMethodCount> NAMES = {
    "BY_RESOURCE",
    "BY_FILE",
};

} // namespace

std::string_view ToString(LevelManagingMethod value) {
    return EnumName(value, NAMES);
}

std::optional<LevelManagingMethod> ParseLevelManagingMethod(std::string_view name) {
    return ParseEnumName<LevelManagingMethod>(name, NAMES);
}

} // namespace quorvale
