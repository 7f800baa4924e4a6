/*
 * Checks the path from UTF-8 bytes to laid-out text: decoding, the letters that the fonts contain,
 * line breaking, and the text component that uses them. Most layout cases go through a helper that
 * returns the lines as strings, with widths in font texels. The last test works in canvas units
 * and lets the rectangle set the width.
 */
#include "UiFixture.h"

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

std::vector<std::u32string> Lines(const std::string& text, float width, bool wrap = true) {
    std::u32string points = DecodeUtf8(text);
    std::vector<std::u32string> lines;
    for (const TextLine& line : LayoutText(points, Font::Get(FontStyle::Plain), width, wrap)) {
        // A line is a range of code points, so it must be cut from the decoded text; byte offsets
        // would differ after a letter such as ü.
        lines.push_back(points.substr(line.begin, line.end - line.begin));
    }
    return lines;
}

TEST(Utf8, DecodesGermanLettersAndReplacesBrokenBytes) {
    // The literal is split because a hex escape takes in all hex digits that follow, and the "c"
    // would become part of it.
    EXPECT_EQ(DecodeUtf8("Zur\xC3\xBC"
                         "ck \xC3\x9F"),
              U"Zurück ß");
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
    // Each of the two bytes is invalid by itself and gets its own replacement character.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF!"), U"\uFFFD\uFFFD!") << "an overlong form is not a slash";
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x99\x82"), U"\U0001F642");
}

TEST(Font, HasEveryLetterTheGameWrites) {
    for (FontStyle style : {FontStyle::Pixel, FontStyle::Plain}) {
        const Font& font = Font::Get(style);
        for (char32_t c = 0x21; c < 0x7F; ++c) {
            EXPECT_TRUE(font.Has(c)) << static_cast<int>(c);
        }
        for (char32_t c : std::u32string(U"ÄÖÜäöüß")) {
            // Find gives the box for an unknown letter, so its width alone could not show that the
            // letter exists.
            EXPECT_TRUE(font.Has(c));
            EXPECT_GT(font.Find(c).source.width, 0);
        }
    }
    // Narrow letters take less room than wide ones.
    const Font& plain = Font::Get(FontStyle::Plain);
    EXPECT_LT(plain.Find(U'i').advance, plain.Find(U'm').advance);
    EXPECT_GT(Font::Get(FontStyle::Pixel).Find(U'm').advance, plain.Find(U'm').advance);
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::u32string> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

// At width 20, "ABC" takes 17 texels and a fourth letter would make 23, so the word splits after
// three. Spaces at a wrapped break vanish, while those after a written line break stay as an
// indent.
TEST_P(Wrapping, BreaksWhereAPersonWould) {
    EXPECT_EQ(Lines(GetParam().text, GetParam().width), GetParam().lines);
}

// Plain capitals and most small letters are 5 texels plus a gap, so "HELLO" is 29 texels wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    ::testing::Values(WrapCase{"FitsOnOneLine", "HELLO WORLD", 100, {U"HELLO WORLD"}},
                      WrapCase{"BreaksAtTheSpace", "HELLO WORLD", 40, {U"HELLO", U"WORLD"}},
                      WrapCase{"DropsTheSpacesAtTheBreak", "HELLO   WORLD", 40, {U"HELLO", U"WORLD"}},
                      WrapCase{"BreaksAfterAHyphen", "ATTACK-RATE", 45, {U"ATTACK-", U"RATE"}},
                      WrapCase{"SplitsAWordLongerThanALine", "ABCDEFGH", 20, {U"ABC", U"DEF", U"GH"}},
                      WrapCase{"KeepsLineBreaksAndEmptyLines", "A\n\nB", 100, {U"A", U"", U"B"}},
                      WrapCase{"CountsCrLfOnce", "A\r\nB\rC", 100, {U"A", U"B", U"C"}},
                      WrapCase{"KeepsIndentAfterABreak", "A\n  B", 100, {U"A", U"  B"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Text, WithoutWrappingALineRunsOn) {
    EXPECT_EQ(Lines("HELLO WORLD", 10, false), std::vector<std::u32string>{U"HELLO WORLD"});
}

TEST(Text, WrapsInItsRectangleAndReportsItsHeight) {
    UiApp ui;
    RectTransform& rect = ui.Rect("Label", {0.5f, 0.5f}, {}, {300, 50});
    Text& text = rect.gameObject().AddComponent<Text>("Du hast 120 Coins erhalten!", 20.0f, FontStyle::Plain);
    // 2 canvas units per texel: 150 texels a line.
    EXPECT_EQ(text.LineCount(), 1);
    rect.SetSizeDelta({100, 50});
    // The width is now 100 / 2 = 50 texels. No frame is stepped in between, so the count must
    // follow the new size at once.
    EXPECT_EQ(text.LineCount(), 3);
    // Three lines of 11 texels at 2 units each make 66, more than the rectangle's height of 50,
    // which does not limit the result.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 3 * 11 * 2.0f);
    text.SetHorizontalOverflow(HorizontalOverflow::Overflow);
    EXPECT_EQ(text.LineCount(), 1);
}

} // namespace
} // namespace engine::testing
