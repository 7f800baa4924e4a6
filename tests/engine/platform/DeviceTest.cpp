/*
 * Checks what Device, LaunchOptions and ShareSheet hand to the system, using a shell that records
 * links and clipboard texts instead of acting on them. The tests change process-wide state, the
 * installed shell and the current launch options, and the fixture puts both back after each test.
 */
#include "RecordingShell.h"
#include "support/TemporaryDirectory.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/platform/ShareSheet.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    // Runs after a failed test too, so a language or data directory set by one test cannot leak
    // into the next.
    ~DeviceTest() override {
        SystemShell::Install(nullptr);
        LaunchOptions::Current() = LaunchOptions{};
    }
    testing::RecordingShell::Record& shell = testing::RecordingShell::Install();
};

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme decides, whatever its case, and an address without one is refused rather than
    // completed.
    const Case cases[] = {
        {"https://example.org/imprint", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"", false},
        {"intent://scan#Intent", false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(Device::OpenUrl(c.url), c.opened) << c.url;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "refusing"), !c.opened) << c.url;
    }
    // Comparing the whole list shows that refused links never reached the shell and that opened
    // ones arrived in order and as written, capitals included.
    EXPECT_EQ(shell.urls, (std::vector<std::string>{"https://example.org/imprint", "http://example.org",
                                                    "HTTPS://EXAMPLE.ORG", "mailto:?subject=Hi"}));
}

TEST_F(DeviceTest, TheLaunchOptionsChooseLanguageAndPersistentDirectory) {
    LaunchOptions::Current().language = "de_DE";
    EXPECT_EQ(Device::systemLanguage(), "de");
    // Without the option the answer depends on the machine, so the test can ask no more than that
    // there is one.
    LaunchOptions::Current().language.reset();
    EXPECT_FALSE(Device::systemLanguage().empty());

    quorvale::testing::TemporaryDirectory directory;
    // The folder does not exist yet; asking for the persistent directory has to create it.
    LaunchOptions::Current().dataDirectory = (directory.path() / "saves").string();
    EXPECT_EQ(Device::persistentDirectory(), directory.path() / "saves");
    EXPECT_TRUE(std::filesystem::is_directory(directory.path() / "saves"));
    // The folder is made once; should it go, the store makes it again when it writes.
    std::filesystem::remove_all(directory.path() / "saves");
    EXPECT_TRUE(PreferencesStore::Default().SetInt("coins", 5));
    EXPECT_TRUE(std::filesystem::is_regular_file(directory.path() / "saves" / PreferencesStore::kFileName));

    EXPECT_EQ(Device::platform(), DevicePlatform::Other);
    EXPECT_EQ(Device::appVersion(), QUORVALE_VERSION);
    EXPECT_TRUE(std::filesystem::is_directory(Device::dataDirectory()));
}

TEST_F(DeviceTest, TheBrowsersInsetsComeInCanvasPixels) {
    struct Case {
        ScreenInsets css;
        float ratio;
        ScreenInsets expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Each length is multiplied by the ratio: 44 * 3 = 132 and 47.5 * 2 = 95. Sides are judged one
    // by one, so in the last case 8 still becomes 16 beside three that turn to 0.
    for (const Case& c : {
             Case{{44, 0, 0, 21}, 3.0f, {132, 0, 0, 63}},
             Case{{0, 0, 47.5f, 0}, 2.0f, {0, 0, 95, 0}},
             // A page that names no ratio, or a broken one, is one pixel per CSS pixel.
             Case{{10, 20, 30, 40}, 0.0f, {10, 20, 30, 40}},
             Case{{10, 0, 0, 0}, nan, {10, 0, 0, 0}},
             // What is not a length of the screen is no inset.
             Case{{-5, nan, infinity, 8}, 2.0f, {0, 0, 0, 16}},
         }) {
        EXPECT_EQ(Device::FromCssPixels(c.css, c.ratio), c.expected)
            << c.css.left << "," << c.css.top << "," << c.css.right << "," << c.css.bottom << " at "
            << c.ratio;
    }
}

// One Open does both: the clipboard gets the text unchanged, while the link carries it
// percent-encoded.
TEST_F(DeviceTest, TheShareSheetOpensAMailDraftAndCopiesTheText) {
    ShareSheet sheet;
    sheet.SetTitle("Share");
    sheet.SetSubject("Play Quorvale & win?");
    sheet.SetText("Try it: https://example.org/q?a=1&b=2\nSchön!");
    sheet.Open();
    EXPECT_EQ(shell.clipboard, (std::vector<std::string>{"Try it: https://example.org/q?a=1&b=2\nSchön!"}));
    ASSERT_EQ(shell.urls.size(), 1u);
    // An unescaped & would end the subject or body early and start another mail field, so it
    // becomes %26. The line break becomes %0A, and ö its two UTF-8 bytes, %C3%B6.
    EXPECT_EQ(shell.urls[0],
              "mailto:?subject=Play%20Quorvale%20%26%20win%3F&body=Try%20it%3A%20https%3A%2F%2F"
              "example.org%2Fq%3Fa%3D1%26b%3D2%0ASch%C3%B6n%21");
}

} // namespace
} // namespace engine
