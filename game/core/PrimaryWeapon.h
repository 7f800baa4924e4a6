#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// How a hero attacks.
enum class PrimaryWeapon : int32_t {
    SWORD = 0,
    BOW = 1,
    MAGIC = 2,
    SHURIKEN = 3,
    AXE = 4,
};

inline constexpr int32_t kPrimaryWeaponCount = 5;

// The value's name as written in the enumeration; throws ImpossibleException outside it.
std::string_view ToString(PrimaryWeapon value);
std::optional<PrimaryWeapon> ParsePrimaryWeapon(std::string_view name);

} // namespace quorvale
