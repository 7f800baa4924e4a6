/*
 * Translates heroes to names and back; both directions search or index the same table.
 */
#include "game/core/HeroId.h"

#include "game/core/EnumNames.h"

#include <array>

namespace quorvale {
namespace {

// Reordering entries would rename heroes: index 1 must stay SKYE.
constexpr std::array<std::string_view, kHeroIdCount> NAMES = {
    "ORMUND", "SKYE", "TOM", "SHADOW", "LEON",
};

} // namespace

std::string_view ToString(HeroId value) {
    return EnumName(value, NAMES);
}

std::optional<HeroId> ParseHeroId(std::string_view name) {
    return ParseEnumName<HeroId>(name, NAMES);
}

} // namespace quorvale
