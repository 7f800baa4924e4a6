/*
 * Builds the text of a C++ header from a parsed palette: a fixed opening, one constant for each
 * colour in index order, then a helper for changing alpha.
 */
#include "tools/baker/PaletteHeader.h"

#include <cstdio>

namespace baker {

std::string PaletteHeader(const PaletteFile& palette) {
    std::string header =
        "// Made by the asset baker from assets/palette at build time: edit the palette, not this.\n"
        "#pragma once\n\n"
        "#include \"engine/core/Math.h\"\n\n"
        "namespace quorvale::palette {\n\n";
    for (size_t i = 0; i < palette.colours.size(); ++i) {
        const uint32_t rgba = palette.colours[i];
        std::string name = palette.names[i];
        // Relies on ParsePalette's rule that a name is not empty and starts with a to z.
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        char line[128];
        // The red byte is the lowest, so 0xFF332211 prints as 17, 34, 51. Alpha is left out.
        std::snprintf(line, sizeof line,
                      "inline constexpr engine::Color k%s = engine::Color::FromRgba8(%u, %u, %u);\n",
                      name.c_str(), rgba & 0xFFu, rgba >> 8 & 0xFFu, rgba >> 16 & 0xFFu);
        header += line;
    }
    header += "\n// See-through shading is a palette colour with less alpha, never a colour of its own.\n"
              "constexpr engine::Color WithAlpha(engine::Color colour, float alpha) {\n"
              "    return {colour.r, colour.g, colour.b, alpha};\n"
              "}\n"
              "\n} // namespace quorvale::palette\n";
    return header;
}

} // namespace baker
