/*
 * Names the sorting layers and parses those names, both through one table.
 */
#include "game/core/SortingLayerId.h"

#include "game/core/EnumNames.h"

#include <array>

namespace quorvale {
namespace {

// Follows the enumerators, not the alphabet: GAME_ELEMENTS is 4, so it stands fifth.
constexpr std::array<std::string_view, kSortingLayerIdCount> NAMES = {
    "DEFAULT", "FLOOR", "GROUND", "BELOW_GAME_ELEMENTS", "GAME_ELEMENTS", "ABOVE_GAME_ELEMENTS", "UI", "UI_2",
};

} // namespace

std::string_view ToString(SortingLayerId value) {
    return EnumName(value, NAMES);
}

std::optional<SortingLayerId> ParseSortingLayerId(std::string_view name) {
    return ParseEnumName<SortingLayerId>(name, NAMES);
}

} // namespace quorvale
