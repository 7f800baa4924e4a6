#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// Who launched a magic ball.
enum class MagicType : int32_t {
    PLAYER = 0,
    MONSTER = 1,
};

inline constexpr int32_t kMagicTypeCount = 2;

// The value's name as written in the enumeration; throws ImpossibleException outside it.
std::string_view ToString(MagicType value);
std::optional<MagicType> ParseMagicType(std::string_view name);

} // namespace quorvale
