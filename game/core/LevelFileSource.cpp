/*
 * Names the level file sources and parses those names, with one table serving both ways.
 */
#include "game/core/LevelFileSource.h"

#include "game/core/EnumNames.h"

#include <array>

namespace quorvale {
namespace {

// PERSISTENT_DATA has value 1 and so must come second.
constexpr std::array<std::string_view, kLevelFileSourceCount> NAMES = {
    "APPLICATION_DATA",
    "PERSISTENT_DATA",
};

} // namespace

std::string_view ToString(LevelFileSource value) {
    return EnumName(value, NAMES);
}

std::optional<LevelFileSource> ParseLevelFileSource(std::string_view name) {
    return ParseEnumName<LevelFileSource>(name, NAMES);
}

} // namespace quorvale
