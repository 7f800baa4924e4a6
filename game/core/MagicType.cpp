/*
 * Gives each magic type its name and parses names back, from one table.
 */
#include "game/core/MagicType.h"

#include "game/core/EnumNames.h"

#include <array>

namespace quorvale {
namespace {

// MONSTER has value 1 and so must come second.
constexpr std::array<std::string_view, kMagicTypeCount> NAMES = {
    "PLAYER",
    "MONSTER",
};

} // namespace

std::string_view ToString(MagicType value) {
    return EnumName(value, NAMES);
}

std::optional<MagicType> ParseMagicType(std::string_view name) {
    return ParseEnumName<MagicType>(name, NAMES);
}

} // namespace quorvale
