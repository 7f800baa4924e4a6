#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// The four upgrades bought per hero.
enum class UpgradeId : int32_t {
    MAX_HEALTH = 0,
    ATTACK_DAMAGE = 1,
    ATTACK_COOLDOWN = 2,
    ATTACK_RECOIL_INTENSITY = 3,
};

inline constexpr int32_t kUpgradeIdCount = 4;

// The value's name as written in the enumeration; throws ImpossibleException outside it.
std::string_view ToString(UpgradeId value);
std::optional<UpgradeId> ParseUpgradeId(std::string_view name);

} // namespace quorvale
