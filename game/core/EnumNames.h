#pragma once

#include "game/core/ImpossibleException.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// Every enumeration of the game numbers its values 0, 1, 2, ... so a value is its index in the
// table of names. The names are stored as text (preferences keys, localisation keys) and must not
// change.
template <class Enum, size_t N>
std::string_view EnumName(Enum value, const std::array<std::string_view, N>& names) {
    const auto index = static_cast<int64_t>(value);
    if (index < 0 || index >= static_cast<int64_t>(N)) {
        throw ImpossibleException();
    }
    return names[static_cast<size_t>(index)];
}

template <class Enum, size_t N>
std::optional<Enum> ParseEnumName(std::string_view name, const std::array<std::string_view, N>& names) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

} // namespace quorvale
