#pragma once

#include "game/level/SerializableLevelData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale {

// The JSON text of a level: members in a fixed order, no whitespace, no prefs and no hero, so
// reading a document and writing it back gives the same bytes.
class LevelDocument {
public:
    // The range of a level's width and height: room for the walls on the outer ring and a floor,
    // up to many times the shipped maps, whose grid still builds in a blink on a phone.
    static constexpr int32_t MIN_LEVEL_SIDE = 3;
    static constexpr int32_t MAX_LEVEL_SIDE = 256;
    // Two tiles on every cell of the largest level: the ground and something on it.
    static constexpr size_t MAX_TILES = 2 * MAX_LEVEL_SIDE * MAX_LEVEL_SIDE;
    static constexpr size_t MAX_CREATURES = 4096;
    // How far beyond the level's edge a tile or creature may lie, in cells. Decorations outside
    // the walls need a few; far beyond that, draw orders would no longer fit an int.
    static constexpr int32_t MAX_CELLS_OUTSIDE = 256;
    // Twice the compact text of the largest level, for documents written by hand with whitespace.
    static constexpr size_t MAX_TEXT_BYTES = 8 << 20;

    static std::string Write(const SerializableLevelData& level);
    // A text that is not a level document, or one outside the limits above, reads as no document,
    // with a warning that names the file and what is wrong.
    static std::optional<SerializableLevelData> Read(std::string_view text, std::string_view fileName);
};

} // namespace quorvale
