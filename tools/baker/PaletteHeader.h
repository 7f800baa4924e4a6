#pragma once

#include "tools/baker/PaletteFile.h"

#include <string>

namespace baker {

// The C++ header that names every palette colour for the game's code: "night" becomes
// quorvale::palette::kNight, an engine::Color.
std::string PaletteHeader(const PaletteFile& palette);

} // namespace baker
