/*
 * Builds fonts from an atlas of equal cells and a glyph map that gives the cells their code
 * points. Load fetches both, and FromAtlas trims each cell to its ink, fills the glyph table and
 * adds the blanks. Each failed check on this path ends in BoxesOnly, so the font still has a box
 * for Find to return.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontGlyphMap.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr char32_t kMissingGlyph = U'\uFFFD';

// The ink of one cell, trimmed at the sides; full height so that every glyph keeps its baseline.
RectInt InkOf(const Texture& atlas, RectInt cell) {
    // These start values cross over, so a cell without ink leaves last below first and gets width
    // 0. Ink in columns 1 to 3 gives an offset of 1 and a width of 3.
    int first = cell.width;
    int last = -1;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            size_t index = static_cast<size_t>(cell.y + y) * static_cast<size_t>(atlas.width()) +
                           static_cast<size_t>(cell.x + x);
            if (Texture::Alpha(atlas.pixels()[index]) != 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return last < first ? RectInt{cell.x, cell.y, 0, cell.height}
                        : RectInt{cell.x + first, cell.y, last - first + 1, cell.height};
}

} // namespace

const Font& Font::Get(FontStyle style) {
    // The first call loads both fonts, whichever style it asks for; later calls reuse them.
    static const Font pixel = Load("UI/font_pixel");
    static const Font plain = Load("UI/font_plain");
    return style == FontStyle::Plain ? plain : pixel;
}

Font Font::Load(std::string_view assetPath) {
    std::shared_ptr<Texture> atlas = Resources::Load<Texture>(assetPath);
    if (!atlas) {
        return BoxesOnly(assetPath, "its atlas is missing");
    }
    std::optional<std::string> glyphMap = Resources::ReadText(std::string(assetPath) + ".font");
    if (!glyphMap) {
        return BoxesOnly(assetPath, "its glyph map is missing");
    }
    return FromAtlas(std::move(atlas), *glyphMap, assetPath);
}

Font Font::FromAtlas(std::shared_ptr<Texture> atlas, std::string_view glyphMap, std::string_view name) {
    FontGlyphMap map = FontGlyphMap::Parse(glyphMap, name);
    // The tests for zero must come first, because the remainders divide by the cell size.
    if (map.cellWidth <= 0 || map.cellHeight <= 0 || atlas->width() % map.cellWidth != 0 ||
        atlas->height() % map.cellHeight != 0) {
        return BoxesOnly(name, "its atlas is not made of whole cells of its glyph map");
    }
    int columns = atlas->width() / map.cellWidth;
    int rows = atlas->height() / map.cellHeight;
    size_t cells = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    if (map.glyphs.size() > cells) {
        Log::Warning(std::string(name) + " names " + std::to_string(map.glyphs.size()) +
                     " glyphs for an atlas of " + std::to_string(cells) + " cells; the rest are left out");
    }
    Font font;
    for (size_t frame = 0; frame < std::min(map.glyphs.size(), cells); ++frame) {
        // A frame without a code point still uses up its cell, so the glyphs after it keep their
        // places.
        if (!map.glyphs[frame]) {
            continue;
        }
        // With 16 columns, 4 rows and cells of 8 x 12, frame 18 is in column 2 of the second row
        // from the bottom: x = 2 * 8 = 16 and y = (3 - 1) * 12 = 24.
        int frameIndex = static_cast<int>(frame);
        // Frames fill the atlas from its bottom row up; glyph sources count from its top.
        RectInt cell{frameIndex % columns * map.cellWidth, (rows - 1 - frameIndex / columns) * map.cellHeight,
                     map.cellWidth, map.cellHeight};
        RectInt ink = InkOf(*atlas, cell);
        // The advance adds one texel of space after the ink. If a code point is named twice, the
        // later frame wins.
        font.glyphs_[*map.glyphs[frame]] = {ink, ink.width + 1};
    }
    auto missing = font.glyphs_.find(kMissingGlyph);
    // A box without ink is refused too, since unknown characters would then vanish from the text.
    if (missing == font.glyphs_.end() || missing->second.source.width == 0) {
        return BoxesOnly(name, "it has no missing-glyph box (U+FFFD)");
    }
    font.missing_ = missing->second;
    for (auto [codePoint, advance] : map.blanks) {
        // Blanks have no source, only an advance, and replace a glyph of the same code point. The
        // missing glyph was copied before, so they cannot change it.
        font.glyphs_[codePoint] = {{}, advance};
    }
    font.texture_ = std::move(atlas);
    return font;
}

Font Font::BoxesOnly(std::string_view name, std::string_view reason) {
    Log::Warning("Font " + std::string(name) + " cannot be used, " + std::string(reason) +
                 "; its texts show boxes");
    // The plain style's missing-glyph box: five texels wide, on the capitals' rows.
    constexpr int kWidth = 5;
    constexpr int kTop = 1;
    constexpr int kBottom = 7;
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kEmTexels, 0);
    for (int y = kTop; y <= kBottom; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Paints only the outline, columns 0 and 4 and rows 1 and 7, around an empty middle of
            // 3 x 5 texels.
            if (y == kTop || y == kBottom || x == 0 || x == kWidth - 1) {
                pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] =
                    Texture::Pack(255, 255, 255);
            }
        }
    }
    Font font;
    font.texture_ = Texture::Create(kWidth, kEmTexels, std::move(pixels));
    // The glyph table stays empty, so Find returns this box for every code point, spaces included.
    font.missing_ = {{0, 0, kWidth, kEmTexels}, kWidth + 1};
    return font;
}

// The reference points into this font and must not outlive it.
const Font::Glyph& Font::Find(char32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? missing_ : it->second;
}

} // namespace engine
