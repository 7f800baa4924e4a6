/*
 * Renders the card sections and the buy dialog and compares them with stored pictures, once per
 * language. The launch language is set in the constructor, before a test opens the menu, and put
 * back in the destructor. Each test reaches its state through saved data and taps, lets time pass
 * so that motion ends, and then takes one screenshot.
 */
#include "engine/app/LaunchOptions.h"
#include "engine/render/backend_sdl_renderers.h"
#include "engine/ui/SnapCarousel.h"
#include "game/menu/MenuSceneFixture.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(QUORVALE_SOURCE_DIR) / "tests/game/menu/golden";
constexpr engine::Vec2 kScreen{1920, 1080};

// Both sections with their cards and the buy dialog in its two states, as the player sees them in
// English and German, drawn by the software renderer.
class MenuCardsGolden : public MenuSceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    MenuCardsGolden() : MenuSceneFixture(kScreen, std::make_unique<engine::SdlSoftwareRenderer>(kScreen)) {
        // The launch options outlive the fixture, so without the saved value later tests in the
        // process would run in the last language used here.
        previousLanguage_ = engine::LaunchOptions::Current().language;
        engine::LaunchOptions::Current().language = GetParam();
    }
    ~MenuCardsGolden() override { engine::LaunchOptions::Current().language = previousLanguage_; }

    void OpenWithCoins(int coins) {
        UserData::Get().SaveCoins(coins);
        OpenReturningPlayer();
        StepSeconds(1.0f);
    }
    void ShowShadowOffer() {
        Tap("HeroTab");
        // The carousel has to stand on SHADOW first: a tap on a card away from the centre only
        // scrolls to it and opens no dialog.
        Menu().heroSectionCarousel->ScrollTo(static_cast<int>(HeroId::SHADOW), false);
        Step();
        Tap("HeroCardSHADOW");
        StepSeconds(0.5f);
    }
    void ExpectGolden(const std::string& picture) {
        // The language becomes part of the file name: "cards_maps" in German is compared with
        // cards_maps_de.png.
        const std::string name = picture + "_" + GetParam();
        const fs::path shot = testing::TemporaryScreenshotPath(name);
        ASSERT_TRUE(app.renderer().SaveScreenshot(shot.string()));
        EXPECT_TRUE(testing::MatchesGoldenImage(shot, kGoldenDir / (name + ".png")));
    }

private:
    std::optional<std::string> previousLanguage_;
};

TEST_P(MenuCardsGolden, MapSection) {
    OpenWithCoins(3000);
    ExpectGolden("cards_maps");
}

TEST_P(MenuCardsGolden, HeroSectionWithTheUpgrades) {
    UserData::Get().SaveUpgradeLevel(HeroId::ORMUND, UpgradeId::MAX_HEALTH, 6);
    OpenWithCoins(3000);
    Tap("HeroTab");
    StepSeconds(0.5f);
    ExpectGolden("cards_heroes");
}

TEST_P(MenuCardsGolden, BuyDialogOffer) {
    OpenWithCoins(100000);
    ShowShadowOffer();
    ExpectGolden("buy_dialog_offer");
}

TEST_P(MenuCardsGolden, BuyDialogGetCoins) {
    OpenWithCoins(100000);
    ShowShadowOffer();
    // Tapping buy turns the offer into the dialog's other state, which is the one pictured here.
    Tap("BuyButton");
    StepSeconds(0.2f);
    ExpectGolden("buy_dialog_get_coins");
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuCardsGolden, ::testing::Values("en", "de"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace quorvale
