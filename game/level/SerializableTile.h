#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace quorvale {

// One tile of a level: a tile id drawn centred on cell (x, y).
struct SerializableTile {
    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const SerializableTile&) const = default;
    size_t Hash() const;
};

} // namespace quorvale

template <> struct std::hash<quorvale::SerializableTile> {
    size_t operator()(const quorvale::SerializableTile& tile) const { return tile.Hash(); }
};
