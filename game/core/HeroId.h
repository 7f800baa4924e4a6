#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// The five heroes the player can choose.
enum class HeroId : int32_t {
    ORMUND = 0,
    SKYE = 1,
    TOM = 2,
    SHADOW = 3,
    LEON = 4,
};

inline constexpr int32_t kHeroIdCount = 5;

// The value's name as written in the enumeration; throws ImpossibleException outside it.
std::string_view ToString(HeroId value);
std::optional<HeroId> ParseHeroId(std::string_view name);

} // namespace quorvale
