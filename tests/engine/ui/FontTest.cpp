/*
 * Checks how a font is built from an atlas texture and a text that maps glyphs to its cells, and
 * what it falls back to when either is unusable. The tests draw small atlases with known ink,
 * build a font from them and compare the glyph rectangles, while a log capture created beforehand
 * collects the warnings. A font that cannot be used must still give a drawable box for a
 * character.
 */
#include "engine/ui/Font.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {
namespace {

constexpr uint32_t kInk = Texture::Pack(255, 255, 255);

// An atlas of one column of 8 x 10 cells, `rows` high, with ink at the given columns of each cell
// from the top: a cell listed as {2, 4} has ink in columns 2 to 4 of its middle row.
std::shared_ptr<Texture> Atlas(const std::vector<std::pair<int, int>>& inkColumnsPerCellFromTop) {
    int rows = static_cast<int>(inkColumnsPerCellFromTop.size());
    std::vector<uint32_t> pixels(static_cast<size_t>(8 * 10 * rows), 0);
    for (int cell = 0; cell < rows; ++cell) {
        auto [first, last] = inkColumnsPerCellFromTop[static_cast<size_t>(cell)];
        for (int x = first; x <= last; ++x) {
            // Row 5 of the cell, at 8 pixels a row: column 2 of cell 1 is pixel (10 + 5) * 8 + 2 =
            // 122.
            pixels[static_cast<size_t>((cell * 10 + 5) * 8 + x)] = kInk;
        }
    }
    return Texture::Create(8, 10 * rows, std::move(pixels));
}

TEST(FontAsset, CountsFramesFromTheBottomAndTrimsEachGlyphToItsInk) {
    LogCapture log;
    // Frame 0 is the bottom cell, frame 1 the top one.
    Font font = Font::FromAtlas(Atlas({{0, 4}, {2, 3}}),
                                "# a test font\ncell 8 10\nblank U+0020 3\nglyph U+0041 A\nglyph U+FFFD box\n"
                                "glyph U+0042 B\n",
                                "test font");
    const Font::Glyph& a = font.Find(U'A');
    // Frames count from the bottom but source rectangles from the top, so frame 0 of this 20 pixel
    // high atlas starts at y 10. Its ink in columns 2 and 3 gives x 2 and width 2, and the advance
    // adds a gap of one. The blank line takes no frame, so the box gets frame 1.
    EXPECT_EQ(a.source, (RectInt{2, 10, 2, 10}));
    EXPECT_EQ(a.advance, 3);
    EXPECT_EQ(font.Find(U'\u2603').source, (RectInt{0, 0, 5, 10})) << "unknown characters show the box";
    EXPECT_EQ(font.Find(U' ').advance, 3);
    EXPECT_EQ(font.Find(U' ').source.width, 0);
    EXPECT_FALSE(font.Has(U'B')) << "a glyph beyond the atlas' cells";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "3 glyphs for an atlas of 2 cells"));
}

TEST(FontAsset, AnUnreadableGlyphLineKeepsItsFrame) {
    LogCapture log;
    Font font = Font::FromAtlas(Atlas({{0, 4}, {1, 1}, {0, 0}}),
                                "cell 8 10\nglyph U+0041\nglyph A\nglyph U+FFFD\n", "test font");
    // The unreadable line still uses up frame 1, the middle cell. Otherwise the box would move
    // down into it and come out one pixel wide instead of five.
    EXPECT_EQ(font.Find(U'A').source, (RectInt{0, 20, 1, 10}));
    EXPECT_EQ(font.Find(U'?').source, (RectInt{0, 0, 5, 10}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "test font line 3 is not understood: glyph A"));
}

struct BrokenFontCase {
    const char* name;
    std::string glyphMap;
    int atlasCells;
    // Part of the expected warning, not its whole text.
    const char* reason;
};

class BrokenFont : public ::testing::TestWithParam<BrokenFontCase> {};

TEST_P(BrokenFont, WarnsAndShowsEveryCharacterAsTheBox) {
    LogCapture log;
    Font font = Font::FromAtlas(
        Atlas(std::vector<std::pair<int, int>>(static_cast<size_t>(GetParam().atlasCells), {0, 5})),
        GetParam().glyphMap, "broken font");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().reason));
    EXPECT_FALSE(font.Has(U'A'));
    // The atlas cells have ink six pixels wide, so a width of five shows that the box comes from
    // the replacement texture and not from the atlas.
    const Font::Glyph& box = font.Find(U'A');
    EXPECT_EQ(box.source, (RectInt{0, 0, 5, 10}));
    EXPECT_EQ(box.advance, 6);
    EXPECT_EQ(font.texture().PixelFromBottom(0, 2), kInk) << "the box's lower edge";
    EXPECT_EQ(font.texture().PixelFromBottom(1, 3), 0u) << "the box is hollow";
}

// A cell 6 wide does not divide the atlas width of 8. In the last case the box is the second glyph
// of a one-cell atlas, so it is listed but has no picture. The case names become test names, which
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFont,
    ::testing::Values(BrokenFontCase{"NoCell", "glyph U+0041\nglyph U+FFFD\n", 2, "not made of whole cells"},
                      BrokenFontCase{"CellNotFittingTheAtlas", "cell 6 10\nglyph U+0041\nglyph U+FFFD\n", 2,
                                     "not made of whole cells"},
                      BrokenFontCase{"NoMissingGlyph", "cell 8 10\nglyph U+0041\n", 2,
                                     "no missing-glyph box"},
                      BrokenFontCase{"EmptyMissingGlyph", "cell 8 10\nglyph U+0041\nglyph U+FFFD\n", 1,
                                     "no missing-glyph box"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontAsset, AMissingAssetGivesAWarningAndBoxes) {
    LogCapture log;
    Font font = Font::Load("UI/no_such_font");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Font UI/no_such_font cannot be used, its atlas is missing"));
    EXPECT_FALSE(font.Has(U'A'));
    EXPECT_GT(font.Find(U'A').source.width, 0);
}

TEST(FontAsset, BothStylesLoadFromTheGameAssetsWithoutWarnings) {
    LogCapture log;
    for (const char* asset : {"UI/font_pixel", "UI/font_plain"}) {
        Font font = Font::Load(asset);
        EXPECT_TRUE(font.Has(U'\uFFFD')) << asset;
    }
    // Falling back to the box logs a warning, as the tests above show, so an empty log means that
    // the real assets were used.
    EXPECT_TRUE(log.entries().empty());
}

} // namespace
} // namespace engine::testing
