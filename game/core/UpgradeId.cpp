/*
 * Names the upgrades and finds an upgrade by its name, with one table for both.
 */
#include "game/core/UpgradeId.h"

#include "game/core/EnumNames.h"

#include <array>

namespace quorvale {
namespace {

// Order follows the enumerators: ATTACK_COOLDOWN is 2, so it stands third.
constexpr std::array<std::string_view, kUpgradeIdCount> NAMES = {
    "MAX_HEALTH",
    "ATTACK_DAMAGE",
    "ATTACK_COOLDOWN",
    "ATTACK_RECOIL_INTENSITY",
};

} // namespace

std::string_view ToString(UpgradeId value) {
    return EnumName(value, NAMES);
}

std::optional<UpgradeId> ParseUpgradeId(std::string_view name) {
    return ParseEnumName<UpgradeId>(name, NAMES);
}

} // namespace quorvale
