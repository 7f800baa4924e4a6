/*
 * Turns the text of a palette file into packed colours and names. ParsePalette walks the lines
 * with a running count that is both the index the next entry must carry and the slot it fills. The
 * small checks run before anything is stored, so the conversions after them only see well-formed
 * fields.
 */
#include "tools/baker/PaletteFile.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace baker {
namespace {

// Swaps the byte order and makes the colour opaque: 0x112233 becomes 0xFF332211.
uint32_t Rgba(unsigned rgb) {
    return (rgb >> 16 & 0xFFu) | (rgb >> 8 & 0xFFu) << 8 | (rgb & 0xFFu) << 16 | 0xFF000000u;
}

bool IsHexColour(const std::string& hex) {
    return hex.size() == 7 && hex[0] == '#' && std::all_of(hex.begin() + 1, hex.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

// Names become identifiers in the generated header.
bool IsName(const std::string& name) {
    return !name.empty() && name[0] >= 'a' && name[0] <= 'z' &&
           std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

} // namespace

bool ParsePalette(const std::string& text, PaletteFile& palette, std::string& error) {
    std::istringstream in(text);
    std::string line;
    size_t count = 0;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        std::istringstream fields(line);
        int index = -1;
        std::string hex;
        std::string name;
        std::string rest;
        fields >> index >> hex >> name >> rest;
        // The count test keeps a 33rd entry from being stored past the arrays. A line without a
        // readable index also fails here, as its colour stays empty.
        if (index != static_cast<int>(count) || count >= palette.colours.size() || !IsHexColour(hex) ||
            !IsName(name) || !rest.empty()) {
            error = "palette entry " + std::to_string(count) + " is not 'index #rrggbb name': " + line;
            return false;
        }
        // Only the slots filled so far are searched.
        if (std::find(palette.names.begin(), palette.names.begin() + static_cast<long>(count), name) !=
            palette.names.begin() + static_cast<long>(count)) {
            error = "the name '" + name + "' is given twice";
            return false;
        }
        // Six hex digits are certain by now, so stoul neither throws nor overflows.
        palette.colours[count] = Rgba(static_cast<unsigned>(std::stoul(hex.substr(1), nullptr, 16)));
        palette.names[count] = name;
        ++count;
    }
    if (count != palette.colours.size()) {
        error = "the palette has " + std::to_string(count) + " colours instead of 32";
        return false;
    }
    return true;
}

} // namespace baker
