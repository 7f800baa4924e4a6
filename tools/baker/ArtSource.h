#pragma once

#include "tools/baker/PaletteFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace baker {

// A baked picture: rows from top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Turns an art source (cells of pixel grids, see assets/README.md) into one image; false with a
// reason naming the line.
bool BakeArt(const std::string& text, const Palette& palette, Image& image, std::string& error);

} // namespace baker
