#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <unordered_map>

namespace engine {

enum class FontStyle : uint8_t {
    // Strokes two texels wide: titles, buttons, counters.
    Pixel,
    // Strokes one texel wide: long texts such as the licences.
    Plain,
};

// Our pixel font, built once per style into a white atlas that texts tint. Sizes are in texels;
// a text's font size is the height of ten texels, a line takes eleven.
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

    static const Font& Get(FontStyle style);

    const Texture& texture() const { return *texture_; }
    // Characters the font lacks show as a box.
    const Glyph& Find(char32_t codePoint) const;
    bool Has(char32_t codePoint) const { return glyphs_.contains(codePoint); }

private:
    explicit Font(FontStyle style);

    std::shared_ptr<Texture> texture_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph missing_;
};

} // namespace engine
