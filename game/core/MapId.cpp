/*
 * Names the maps and looks them up by name through one table.
 */
#include "game/core/MapId.h"

#include "game/core/EnumNames.h"

#include <array>

namespace quorvale {
namespace {

// Listed by value: GRASSLAND 0, then TEST 1.
constexpr std::array<std::string_view, kMapIdCount> NAMES = {
    "GRASSLAND",
    "TEST",
};

} // namespace

std::string_view ToString(MapId value) {
    return EnumName(value, NAMES);
}

std::optional<MapId> ParseMapId(std::string_view name) {
    return ParseEnumName<MapId>(name, NAMES);
}

} // namespace quorvale
