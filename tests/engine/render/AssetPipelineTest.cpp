/*
 * Checks loaded assets against the text sources they are baked from. The palette and the knight's
 * art file are read from the source tree, turned into expected colours and compared with the
 * texture that Resources returns; the animator test then ties its clip rectangles to the same
 * sheet. Assets that are missing or are not images have to give null and a warning.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// A missing file gives an empty string, which shows up later as a wrong palette size or frame
// count.
std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(QUORVALE_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The palette's colours by index, read from the committed palette file.
std::vector<uint32_t> Palette() {
    std::istringstream in(ReadSource("assets/palette"));
    std::vector<uint32_t> colours;
    std::string line;
    while (std::getline(in, line)) {
        int index = 0;
        char hex[8] = {};
        // Blank lines, comments and lines of another form are skipped. The width of 6 leaves room
        // in the buffer for the closing null.
        if (line.empty() || line[0] == '#' || std::sscanf(line.c_str(), "%d #%6s", &index, hex) != 2) {
            continue;
        }
        unsigned rgb = static_cast<unsigned>(std::stoul(hex, nullptr, 16));
        // Shifts bind tighter than &, so FF8000 splits into 255, 128 and 0. A colour's place in
        // the vector comes from the order of the lines, so the file has to list them from index 0
        // upwards.
        colours.push_back(Texture::Pack(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
    }
    return colours;
}

TEST(AssetPipeline, BakedFramesMatchTheirSourcePixelByPixel) {
    auto knight = Resources::Load<Texture>("Textures/knight");
    ASSERT_NE(knight, nullptr);
    ASSERT_EQ(knight->width(), 64) << "four columns of 16";
    ASSERT_EQ(knight->height(), 64);
    std::vector<uint32_t> palette = Palette();
    ASSERT_EQ(palette.size(), 32u);

    // Frames 0 and 13 (first of the bottom row, second of the top row) against their source rows.
    std::istringstream source(ReadSource("assets/textures/knight.art"));
    std::vector<std::vector<std::string>> frames;
    std::string line;
    while (std::getline(source, line)) {
        // A line that begins with "frame" opens a new frame, and lines of exactly 16 characters
        // become its rows. Anything else, or a row before the first frame, is ignored.
        if (line.rfind("frame", 0) == 0) {
            frames.emplace_back();
        } else if (!frames.empty() && line.size() == 16) {
            frames.back().push_back(line);
        }
    }
    ASSERT_EQ(frames.size(), 16u);
    // A symbol's position is its palette index: 'a' is 10 and 'v' is 31, which fits the 32 colours
    // asserted above.
    const char* symbols = "0123456789abcdefghijklmnopqrstuv";
    for (int frame : {0, 13}) {
        int cellX = (frame % 4) * 16;
        // Frames fill the sheet from the bottom row up. Frame 13 has column 13 % 4 = 1 and row 13
        // / 4 = 3, so its cell starts at (16, 48), and its first source row lands on y 48 + 15 =
        // 63.
        int cellY = (frame / 4) * 16;
        for (int row = 0; row < 16; ++row) {
            for (int x = 0; x < 16; ++x) {
                char c = frames[static_cast<size_t>(frame)][static_cast<size_t>(row)][static_cast<size_t>(x)];
                uint32_t expected =
                    c == '.' ? 0u : palette[static_cast<size_t>(std::strchr(symbols, c) - symbols)];
                // Source rows run top to bottom; sprite pixels count from the bottom.
                ASSERT_EQ(knight->PixelFromBottom(cellX + x, cellY + 15 - row), expected)
                    << "frame " << frame << " row " << row << " column " << x;
            }
        }
    }
}

TEST(AssetPipeline, AnimatorControllerCutsItsFramesFromTheBakedTexture) {
    auto controller = Resources::Load<AnimatorController>("Animators/knight");
    ASSERT_NE(controller, nullptr);
    int walk = controller->FindState("walk");
    // A negative index means the state was not found, so this has to stop the test before the
    // index is used.
    ASSERT_GE(walk, 0);
    const AnimatorState& state = controller->states()[static_cast<size_t>(walk)];
    ASSERT_TRUE(state.isBlend());
    const AnimationClip& right = controller->clips()[static_cast<size_t>(state.directionClips[1])];
    ASSERT_EQ(right.frames.size(), 4u);
    EXPECT_EQ(right.frames[1].rect, (RectInt{16, 48, 16, 16})) << "frame 13";
    // Compares pointers and not pixels: the clip has to share the texture that a separate load
    // returns.
    EXPECT_EQ(right.frames[1].texture, Resources::Load<Texture>("Textures/knight"));
}

TEST(AssetPipeline, MissingOrBrokenAssetsWarnAndGiveNull) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<Texture>("Textures/does_not_exist"), nullptr);
    EXPECT_EQ(Resources::Load<AnimatorController>("Animators/does_not_exist"), nullptr);
    // The palette exists but is text, so this covers a file that opens and fails to decode, unlike
    // the two missing names above.
    EXPECT_EQ(Texture::LoadAsset(std::string(QUORVALE_SOURCE_DIR) + "/assets/palette"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Textures/does_not_exist"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot load the image"));
}

} // namespace
} // namespace engine
