#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// The maps; a map's level document is named after it.
enum class MapId : int32_t {
    GRASSLAND = 0,
    TEST = 1,
};

inline constexpr int32_t kMapIdCount = 2;

// The value's name as written in the enumeration; throws ImpossibleException outside it.
std::string_view ToString(MapId value);
std::optional<MapId> ParseMapId(std::string_view name);

} // namespace quorvale
