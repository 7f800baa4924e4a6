#pragma once

#include <span>

namespace engine {

// One glyph of our pixel font: rows from the top, '#' for ink. A glyph's first row is the top of
// the capitals (row 1 of the cell); the capitals and ascenders take seven rows, the baseline lies
// below cell row 7, rows 8 and 9 hold descenders. A glyph that starts with '^' begins one row
// higher, in the accent row above the capitals (the capital umlauts). Empty columns at the sides
// are trimmed, so the font is proportional.
struct GlyphRows {
    char32_t codePoint;
    const char* rows;
};

inline constexpr int kGlyphRowCount = 10;

// Printable ASCII, the German letters and umlauts.
std::span<const GlyphRows> PixelFontGlyphs();

} // namespace engine
