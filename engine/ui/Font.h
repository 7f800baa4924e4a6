#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace engine {

enum class FontStyle : uint8_t {
    // Strokes two texels wide: titles, buttons, counters.
    Pixel,
    // Strokes one texel wide: long texts such as the licences.
    Plain,
};

// Our pixel font: a white atlas that texts tint, drawn as art under assets/ui/ with a glyph map
// beside it. Sizes are in texels; a text's font size is the height of ten texels, a line takes
// eleven.
class Font {
public:
    static constexpr int kEmTexels = 10;
    static constexpr int kLineTexels = 11;
    // Row of the first glyph row within a line.
    static constexpr int kLineTopTexels = 0;

    struct Glyph {
        // In the atlas, from its top-left corner; empty for blanks.
        RectInt source;
        int advance = 0;
    };

    // Loaded once per style from "UI/font_pixel" or "UI/font_plain".
    static const Font& Get(FontStyle style);
    // The atlas `assetPath`.png with its glyph map `assetPath`.font. When either is missing or
    // unusable there is a warning and every character shows as the missing-glyph box.
    static Font Load(std::string_view assetPath);
    // A glyph map's frames count from the atlas' lower-left cell as in the art sources, and each
    // glyph is trimmed to its ink. `name` is for warnings.
    static Font FromAtlas(std::shared_ptr<Texture> atlas, std::string_view glyphMap, std::string_view name);

    const Texture& texture() const { return *texture_; }
    // Characters the font lacks show as a box.
    const Glyph& Find(char32_t codePoint) const;
    bool Has(char32_t codePoint) const { return glyphs_.contains(codePoint); }

private:
    Font() = default;
    static Font BoxesOnly(std::string_view name, std::string_view reason);

    std::shared_ptr<Texture> texture_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph missing_;
};

} // namespace engine
