/*
 * Reads a font's glyph map line by line into a cell size, a list of blanks and a list of frames.
 * The first word of a line picks the branch, and one flag records whether the rest could be read.
 * A bad line costs a warning and parsing goes on, so the caller gets a map even from broken or
 * empty text.
 */
#include "engine/ui/FontGlyphMap.h"

#include "engine/core/Log.h"

#include <charconv>
#include <sstream>
#include <string>

namespace engine {
namespace {

// Everything after "U+" has to be hexadecimal: U+0041 gives 65, while U+41x or a value above
// 0x10FFFF fails and leaves codePoint as it was.
bool ParseCodePoint(const std::string& word, char32_t& codePoint) {
    if (word.size() < 3 || word.compare(0, 2, "U+") != 0) {
        return false;
    }
    uint32_t value = 0;
    auto [end, error] = std::from_chars(word.data() + 2, word.data() + word.size(), value, 16);
    if (error != std::errc() || end != word.data() + word.size() || value > 0x10FFFF) {
        return false;
    }
    codePoint = static_cast<char32_t>(value);
    return true;
}

} // namespace

FontGlyphMap FontGlyphMap::Parse(std::string_view text, std::string_view name) {
    FontGlyphMap map;
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') {
            continue;
        }
        std::string word;
        char32_t codePoint = 0;
        int advance = 0;
        bool read = false;
        if (keyword == "cell") {
            read = words >> map.cellWidth >> map.cellHeight && map.cellWidth > 0 && map.cellHeight > 0;
        } else if (keyword == "blank") {
            read = words >> word && ParseCodePoint(word, codePoint) && words >> advance && advance >= 0;
            if (read) {
                map.blanks.emplace_back(codePoint, advance);
            }
        } else if (keyword == "glyph") {
            read = words >> word && ParseCodePoint(word, codePoint);
            // A broken line still takes its frame, or every later glyph would shift by one.
            map.glyphs.push_back(read ? std::optional<char32_t>(codePoint) : std::nullopt);
        }
        // An unknown keyword matches no branch, so the flag is still false and it gets the same
        // warning as a malformed line.
        if (!read) {
            Log::Warning(std::string(name) + " line " + std::to_string(lineNumber) +
                         " is not understood: " + line);
        }
    }
    return map;
}

} // namespace engine
