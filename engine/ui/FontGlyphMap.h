#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The text beside a font's atlas that names the character of each frame:
//   cell 8 10          size of one frame in texels
//   blank U+0020 4     a character drawn as nothing, with its advance
//   glyph U+0041 A     the character of the next frame, in frame order (the rest is a note)
// Lines starting with '#' are comments.
struct FontGlyphMap {
    int cellWidth = 0;
    int cellHeight = 0;
    std::vector<std::pair<char32_t, int>> blanks;
    // In frame order; a frame whose line could not be read has no character.
    std::vector<std::optional<char32_t>> glyphs;

    // Lines it cannot read are skipped with a warning naming `name`.
    static FontGlyphMap Parse(std::string_view text, std::string_view name);
};

} // namespace engine
