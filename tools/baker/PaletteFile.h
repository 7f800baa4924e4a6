#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace baker {

// Colours as 0xAABBGGRR words (the bytes R, G, B, A in memory).
using Palette = std::array<uint32_t, 32>;

// The palette file: its colours by index and the name of each, which code uses to refer to it.
struct PaletteFile {
    Palette colours{};
    std::array<std::string, 32> names;
};

// Reads "index #rrggbb name" lines; false with a reason when the file is not a palette of 32
// distinct lower-case names.
bool ParsePalette(const std::string& text, PaletteFile& palette, std::string& error);

} // namespace baker
