/*
 * Feeds palette text to ParsePalette and checks the packed colours and names, the lines it
 * refuses, and that the constants in the palette header match the committed palette. The first two
 * tests take a well-formed palette of 32 lines and swap one line, so the outcome can be put down
 * to that line. The last test reads the real file from the source tree.
 */
#include "tools/baker/PaletteFile.h"

#include "assets/Palette.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace baker {
namespace {

std::string CommittedPalette() {
    std::ifstream in(std::string(QUORVALE_SOURCE_DIR) + "/assets/palette");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Thirty-two good lines, "0 #000000 c0" to "31 #00001f c31", with one line replaced.
std::string PaletteWith(int index, const std::string& line) {
    // The comment and the blank line make each parse of this text skip both kinds.
    std::string text = "# a comment\n\n";
    for (int i = 0; i < 32; ++i) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%d #0000%02x c%d\n", i, i, i);
        text += i == index ? line + "\n" : std::string(entry);
    }
    return text;
}

// Unpacks with red in the lowest byte: 0xFFC3B2A1 gives red 0xA1, green 0xB2, blue 0xC3 and alpha
// 0xFF.
engine::Color FromRgba(uint32_t rgba) {
    return engine::Color::FromRgba8(rgba & 0xFF, rgba >> 8 & 0xFF, rgba >> 16 & 0xFF, rgba >> 24 & 0xFF);
}

TEST(PaletteFile, ReadsColoursAndNamesInOrder) {
    PaletteFile palette;
    std::string error;
    ASSERT_TRUE(ParsePalette(PaletteWith(3, "3 #a1b2c3 teal2"), palette, error)) << error;
    EXPECT_EQ(palette.colours[3], 0xFFC3B2A1u) << "bytes R, G, B, A in memory";
    EXPECT_EQ(palette.names[3], "teal2");
    EXPECT_EQ(palette.names[31], "c31");
}

TEST(PaletteFile, RefusesWhatCannotNameAColour) {
    // In order: an index out of sequence, no '#', five digits, a digit that is not hexadecimal, no
    // name, a capital in the name, a name entry 4 already has, a hyphen, and a word too many. The
    // last case turns entry 31 into a comment, which leaves 31 entries.
    const struct {
        int index;
        std::string line;
    } cases[] = {
        {5, "6 #000005 c5"},         {5, "5 000005 c5"},        {5, "5 #00005 c5"},
        {5, "5 #00000g c5"},         {5, "5 #000005"},          {5, "5 #000005 Night"},
        {5, "5 #000005 c4"},         {5, "5 #000005 dark-red"}, {5, "5 #000005 c5 extra"},
        {31, "# the last one lost"},
    };
    for (const auto& c : cases) {
        PaletteFile palette;
        std::string error;
        EXPECT_FALSE(ParsePalette(PaletteWith(c.index, c.line), palette, error)) << c.line;
        EXPECT_FALSE(error.empty()) << c.line;
    }
}

TEST(PaletteFile, GeneratedHeaderNamesTheCommittedColours) {
    PaletteFile palette;
    std::string error;
    ASSERT_TRUE(ParsePalette(CommittedPalette(), palette, error)) << error;
    const struct {
        size_t index;
        const char* name;
        engine::Color named;
    } cases[] = {{0, "black", quorvale::palette::kBlack},
                 {1, "night", quorvale::palette::kNight},
                 {19, "cyan", quorvale::palette::kCyan},
                 {31, "ochre", quorvale::palette::kOchre}};
    for (const auto& c : cases) {
        EXPECT_EQ(palette.names[c.index], c.name);
        EXPECT_EQ(FromRgba(palette.colours[c.index]), c.named) << c.name;
    }
}

} // namespace
} // namespace baker
