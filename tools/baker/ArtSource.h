#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace baker {

// Colours as 0xAABBGGRR words (the bytes R, G, B, A in memory).
using Palette = std::array<uint32_t, 32>;

// A baked picture: rows from top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Reads "index #rrggbb name" lines; false with a reason when the file is not a 32-colour palette.
bool ParsePalette(const std::string& text, Palette& palette, std::string& error);

// Turns an art source (cells of pixel grids, see assets/README.md) into one image; false with a
// reason naming the line.
bool BakeArt(const std::string& text, const Palette& palette, Image& image, std::string& error);

} // namespace baker
