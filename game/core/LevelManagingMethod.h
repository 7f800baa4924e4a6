#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// Whether levels are read from the packaged resources or from files.
enum class LevelManagingMethod : int32_t {
    BY_RESOURCE = 0,
    BY_FILE = 1,
};

inline constexpr int32_t kLevelManagingMethodCount = 2;

// The value's name as written in the enumeration; throws ImpossibleException outside it.
std::string_view ToString(LevelManagingMethod value);
std::optional<LevelManagingMethod> ParseLevelManagingMethod(std::string_view name);

} // namespace quorvale
