/*
 * Draws menu screens with the software renderer and compares the screenshots with stored golden
 * images. One group shows the splash and the settings dialog in English and German; the other
 * walks one German menu through its welcome, settings, quests and buy dialogs on two screen
 * shapes. Both set the launch language in the constructor, before a scene opens, and put it back
 * in the destructor. Picture names combine the screen shown with the case's name, so each case has
 * its own golden files.
 */
#include "engine/app/LaunchOptions.h"
#include "engine/platform/AdsService.h"
#include "engine/platform/ScriptedAdsService.h"
#include "engine/render/backend_sdl_renderers.h"
#include "engine/ui/SnapCarousel.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuSceneFixture.h"
#include "game/menu/OkayDialogController.h"
#include "game/menu/QuestsDialogController.h"
#include "game/menu/SettingsDialogController.h"
#include "game/scenes/SplashScene.h"
#include "support/GoldenImage.h"

#include "engine/ui/SnapCarousel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

// Based on the source directory, so the pictures are found whatever directory the tests run from.
const fs::path kGoldenDir = fs::path(QUORVALE_SOURCE_DIR) / "tests/game/menu/golden";
constexpr engine::Vec2 kScreen{1920, 1080};

struct Shot {
    const char* name;
    const char* language;
};

// The splash and the settings dialog as the player sees them, drawn by the software renderer.
class MenuGolden : public MenuSceneFixture, public ::testing::WithParamInterface<Shot> {
protected:
    MenuGolden() : MenuSceneFixture(kScreen, std::make_unique<engine::SdlSoftwareRenderer>(kScreen)) {
        // The launch options are shared by the whole process, so the old language, which may be
        // unset, is kept for the destructor to restore.
        previousLanguage_ = engine::LaunchOptions::Current().language;
        engine::LaunchOptions::Current().language = GetParam().language;
    }
    ~MenuGolden() override { engine::LaunchOptions::Current().language = previousLanguage_; }

    // The file name is built from picture and case: "splash" in the "de" case is compared with
    // splash_de.png. A failed screenshot ends this helper, not the calling test.
    void ExpectGolden(const std::string& picture) {
        const std::string name = picture + "_" + GetParam().name;
        const fs::path shot = testing::TemporaryScreenshotPath(name);
        ASSERT_TRUE(app.renderer().SaveScreenshot(shot.string()));
        EXPECT_TRUE(testing::MatchesGoldenImage(shot, kGoldenDir / (name + ".png")));
    }

private:
    std::optional<std::string> previousLanguage_;
};

TEST_P(MenuGolden, SplashWithTheGamesLogo) {
    Open(kSplashSceneName);
    StepSeconds(0.5f);
    ExpectGolden("splash");
}

TEST_P(MenuGolden, SettingsDialog) {
    OpenReturningPlayer();
    UserData::Get().SaveSwapControls(true);
    UserData::Get().SaveReadableCrowds(true);
    // The cards behind the dim have pictures of their own.
    Find("MapSection")->SetActive(false);
    Tap("SettingsButton");
    StepSeconds(0.5f);
    ExpectGolden("settings");
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuGolden, ::testing::Values(Shot{"en", "en"}, Shot{"de", "de"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The name goes into both the test name and the picture's file name, so it holds letters, digits
// and underscores only.
struct DialogShot {
    const char* name;
    engine::Vec2 screen;
};

// The dialogs with the longest German texts, whole on a 4:3 screen and on a phone.
class GermanDialogsGolden : public MenuSceneFixture, public ::testing::WithParamInterface<DialogShot> {
protected:
    // Google Test keeps the parameter in static storage, so GetParam can already supply the screen
    // size while the base fixture is being built. The renderer gets the same size as the scene.
    GermanDialogsGolden()
        : MenuSceneFixture(GetParam().screen,
                           std::make_unique<engine::SdlSoftwareRenderer>(GetParam().screen)) {
        previousLanguage_ = engine::LaunchOptions::Current().language;
        engine::LaunchOptions::Current().language = "de";
        // A video that never loads: the menu shows no offer, whichever test ran before.
        previousAds_ = engine::AdsService::Install(std::make_unique<engine::ScriptedAdsService>());
    }
    // Gives back the ads service that Install returned in the constructor, so later tests meet the
    // one that was there before.
    ~GermanDialogsGolden() override {
        engine::AdsService::Install(std::move(previousAds_));
        engine::LaunchOptions::Current().language = previousLanguage_;
    }

    // Steps half a second first, so callers can ask for a picture right after opening a dialog.
    // "buy" on the "4_3" screen becomes buy_de_4_3.png, which cannot collide with the other
    // group's settings_de.png.
    void ExpectGolden(const std::string& dialog) {
        StepSeconds(0.5f);
        const std::string name = dialog + "_de_" + GetParam().name;
        const fs::path shot = testing::TemporaryScreenshotPath(name);
        ASSERT_TRUE(app.renderer().SaveScreenshot(shot.string()));
        EXPECT_TRUE(testing::MatchesGoldenImage(shot, kGoldenDir / (name + ".png")));
    }

private:
    std::unique_ptr<engine::AdsService> previousAds_;
    std::optional<std::string> previousLanguage_;
};

// Each dialog is hidden before the next one opens, so that no picture holds two of them. The order
// matters, because all four shots come from the same running menu.
TEST_P(GermanDialogsGolden, WelcomeSettingsQuestsAndBuy) {
    Open();
    ExpectGolden("welcome");
    MenuDialogsController& dialogs = *MenuDialogsController::Get();
    dialogs.okayDialog.get()->Hide();
    dialogs.ShowSettingsDialog();
    ExpectGolden("settings");
    dialogs.settingsDialog.get()->Hide();
    dialogs.ShowQuestsDialog();
    ExpectGolden("quests");
    dialogs.questsDialog.get()->Hide();
    // Through the card, as a player opens it, so the dialog shows the hero's picture.
    Tap("HeroTab");
    // Jumps to the locked hero without animation; the step that follows lets the layout catch up
    // before the card is tapped at its new place.
    Menu().heroSectionCarousel->ScrollTo(static_cast<int>(HeroId::SHADOW), false);
    Step();
    Tap("HeroCardSHADOW");
    StepSeconds(0.5f);
    ExpectGolden("buy");
}

INSTANTIATE_TEST_SUITE_P(Screens, GermanDialogsGolden,
                         ::testing::Values(DialogShot{"4_3", {1024, 768}}, DialogShot{"phone", {2340, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvale
