// Font glyph maps on any text, over the real atlases: every glyph a font keeps lies inside its atlas.
#include "FuzzSupport.h"

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontGlyphMap.h"

namespace {

using quorvale::fuzz::Require;

// Edges may touch the border: in an atlas 128 wide, a glyph 8 wide fits at x 120 but not at 121. A
// rectangle of zero size passes too.
bool Inside(const engine::RectInt& source, const engine::Texture& atlas) {
    return source.x >= 0 && source.y >= 0 && source.width >= 0 && source.height >= 0 &&
           source.x + source.width <= atlas.width() && source.y + source.height <= atlas.height();
}

void Check(const char* atlasPath, std::string_view glyphMap) {
    // Both atlases are loaded on the first call, whichever path it asks for, and then serve every
    // later input.
    static const std::shared_ptr<engine::Texture> pixel =
        engine::Resources::Load<engine::Texture>("UI/font_pixel");
    static const std::shared_ptr<engine::Texture> plain =
        engine::Resources::Load<engine::Texture>("UI/font_plain");
    const std::shared_ptr<engine::Texture>& atlas =
        std::string_view(atlasPath) == "UI/font_pixel" ? pixel : plain;
    Require(atlas != nullptr, "the font atlases are built");
    // The same text is read twice: the map tells which characters it declares, and the font gives
    // the rectangle kept for each. Empty slots in the map are skipped.
    const engine::FontGlyphMap map = engine::FontGlyphMap::Parse(glyphMap, atlasPath);
    const engine::Font font = engine::Font::FromAtlas(atlas, glyphMap, atlasPath);
    for (const std::optional<char32_t>& glyph : map.glyphs) {
        if (glyph) {
            Require(Inside(font.Find(*glyph).source, font.texture()), "a glyph lies inside its atlas");
        }
    }
    // Checked outside the loop, so it holds even for text that yields no glyphs.
    Require(Inside(font.Find(U'\uFFFD').source, font.texture()),
            "the missing-glyph box lies inside its atlas");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorvale::fuzz::PrepareProcess();
    const std::string_view text = quorvale::fuzz::AsText(data, size);
    Check("UI/font_pixel", text);
    Check("UI/font_plain", text);
    return 0;
}
