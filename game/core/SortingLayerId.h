#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// Draw layers, back to front; a value indexes the engine's ordered list of sorting layers.
enum class SortingLayerId : int32_t {
    DEFAULT = 0,
    FLOOR = 1,
    GROUND = 2,
    BELOW_GAME_ELEMENTS = 3,
    GAME_ELEMENTS = 4,
    ABOVE_GAME_ELEMENTS = 5,
    UI = 6,
    UI_2 = 7,
};

inline constexpr int32_t kSortingLayerIdCount = 8;

// The value's name as written in the enumeration; throws ImpossibleException outside it.
std::string_view ToString(SortingLayerId value);
std::optional<SortingLayerId> ParseSortingLayerId(std::string_view name);

} // namespace quorvale
