/*
 * Names the primary weapons and parses those names, both through one table.
 */
#include "game/core/PrimaryWeapon.h"

#include "game/core/EnumNames.h"

#include <array>

namespace quorvale {
namespace {

// Order follows the enumerators: MAGIC is 2, so it stands third.
constexpr std::array<std::string_view, kPrimaryWeaponCount> NAMES = {
    "SWORD", "BOW", "MAGIC", "SHURIKEN", "AXE",
};

} // namespace

std::string_view ToString(PrimaryWeapon value) {
    return EnumName(value, NAMES);
}

std::optional<PrimaryWeapon> ParsePrimaryWeapon(std::string_view name) {
    return ParseEnumName<PrimaryWeapon>(name, NAMES);
}

} // namespace quorvale
