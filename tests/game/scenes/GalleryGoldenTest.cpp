/*
 * Renders the UI gallery in two ways and compares each picture with one committed under the golden
 * directory. The first test starts the built binary with a command line, so options, start-up and
 * screenshot writing are all covered; the second builds the scene in-process on the software
 * renderer. Both fix the random seed and the number of frames, because the picture has to come out
 * the same on each run.
 */
#include "support/GoldenImage.h"

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/render/backend_sdl_renderers.h"
#include "game/scenes/dev/UiGallery.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(QUORVALE_SOURCE_DIR) / "tests/game/scenes/golden";

// Runs the real binary as a user would, so the command line's screenshot path is covered too.
TEST(GalleryGolden, ScreenshotOfTheBinaryMatchesTheCommittedPicture) {
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's picture.
    const fs::path shot =
        fs::path(::testing::TempDir()) / ("gallery_golden_" + std::to_string(getpid()) + ".png");
    // A picture left by an earlier process with the same id would otherwise be compared if the
    // binary wrote none.
    fs::remove(shot);
    const std::string command =
        std::string(QUORVALE_BINARY_DIR) +
        "/app/quorvale --headless --preset debug --scene Gallery --seed 1 --frames 90 "
        "--screenshot " +
        shot.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(testing::MatchesGoldenImage(shot, kGoldenDir / "gallery.png", 0.001));
}

TEST(GalleryGolden, UiGalleryMatchesTheCommittedPicture) {
    const engine::Vec2 screen{1280, 720};
    // Seeded before the application exists, so nothing built later draws from an unseeded
    // generator.
    engine::Random::SetProcessSeed(1);
    engine::Application app(std::make_unique<engine::NullPlatform>(screen),
                            std::make_unique<engine::SdlSoftwareRenderer>(screen));
    app.scenes().Register(kUiGallerySceneName, BuildUiGallery);
    ASSERT_TRUE(app.scenes().LoadImmediate(kUiGallerySceneName));
    app.Step(3);
    const fs::path shot =
        fs::path(::testing::TempDir()) / ("ui_gallery_golden_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(app.renderer().SaveScreenshot(shot.string()));
    EXPECT_TRUE(testing::MatchesGoldenImage(shot, kGoldenDir / "ui_gallery.png"));
}

} // namespace
} // namespace quorvale
