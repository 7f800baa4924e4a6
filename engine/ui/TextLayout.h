#pragma once

#include <string>
#include <vector>

namespace engine {

class Font;

// One line of a laid-out text: the code points [begin, end) and their width in texels.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    int width = 0;
    bool operator==(const TextLine&) const = default;
};

// Breaks a text into lines at line breaks and, when wrapping, where the next word would pass
// `maxWidth` texels: after the last space or hyphen of the line, or inside a word longer than a
// whole line. Spaces at a wrap are dropped.
std::vector<TextLine> LayoutText(const std::u32string& text, const Font& font, float maxWidth, bool wrap);

// Width in texels of [begin, end) without trailing spaces.
int MeasureText(const std::u32string& text, const Font& font, size_t begin, size_t end);

} // namespace engine
