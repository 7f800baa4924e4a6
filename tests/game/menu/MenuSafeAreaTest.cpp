/*
 * Checks on a 2340 x 1080 screen that the menu, its settings dialog and the shop keep their
 * controls clear of a notch while their backdrops still reach the edges. The notch is a set of
 * insets in the launch options, which the whole process shares, so the fixtures clear it again.
 * Tests write it before a scene opens, or between frames to mimic a phone being turned. One group
 * measures the screen rectangles of named objects; the other draws the scene and compares
 * screenshots with stored pictures. Screen y grows upwards, so a notch at the top lowers the
 * greatest y allowed.
 */
#include "engine/app/LaunchOptions.h"
#include "engine/render/backend_sdl_renderers.h"
#include "game/menu/MenuSceneFixture.h"
#include "game/scenes/ShopScene.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

using engine::Rect;
using engine::ScreenInsets;
using engine::Vec2;

constexpr Vec2 kPhone{2340.0f, 1080.0f};

// What a thumb or an eye must reach on the menu, and on the shop.
const std::vector<const char*> kMenuParts = {
    "Logo",       "MapTab",      "HeroTab",          "CoinCounter", "QuestsButton", "SettingsButton",
    "ShopButton", "StartButton", "RewardedAdButton", "MapCarousel", "UpgradeCards", "LynxToggle"};
const std::vector<const char*> kShopParts = {"Sign", "BackButton", "CoinCounter", "ShareCard"};

struct Notch {
    // Ends up in the test's name and in the golden picture's file name, so it must hold only
    // characters that both accept.
    const char* side;
    ScreenInsets insets;
};

// GoogleTest finds this by its name and the namespace of Notch; without it a failing case would
// print the struct's raw bytes.
void PrintTo(const Notch& notch, std::ostream* out) {
    *out << notch.side;
}

class MenuSafeArea : public MenuSceneFixture, public ::testing::WithParamInterface<Notch> {
protected:
    MenuSafeArea() : MenuSceneFixture(kPhone) {
        engine::LaunchOptions::Current().safeArea = GetParam().insets;
    }
    ~MenuSafeArea() override { engine::LaunchOptions::Current().safeArea = {}; }

    Rect RectOf(engine::GameObject& root, const char* name) {
        // Below looks at descendants only, so the root itself has to be compared first.
        engine::GameObject* found = root.name() == name ? &root : Below(root, name);
        EXPECT_NE(found, nullptr) << name;
        return found != nullptr ? found->GetComponent<engine::RectTransform>()->screenRect() : Rect{};
    }
    void ExpectInsideTheSafeArea(engine::GameObject& root, const std::vector<const char*>& names) {
        const ScreenInsets& n = GetParam().insets;
        for (const char* name : names) {
            const Rect r = RectOf(root, name);
            // The half unit leaves room for rounding. With 120 on the left, r.x may go down to
            // 119.5; with 120 on the right, the right edge may go up to 2340 - 120 + 0.5 = 2220.5.
            EXPECT_GE(r.x, n.left - 0.5f) << name;
            EXPECT_GE(r.y, n.bottom - 0.5f) << name;
            EXPECT_LE(r.x + r.width, kPhone.x - n.right + 0.5f) << name;
            EXPECT_LE(r.y + r.height, kPhone.y - n.top + 0.5f) << name;
        }
    }
    void ExpectFullScreen(engine::GameObject& root, const char* name) {
        const Rect r = RectOf(root, name);
        EXPECT_LE(r.x, 0.5f) << name;
        EXPECT_LE(r.y, 0.5f) << name;
        EXPECT_GE(r.x + r.width, kPhone.x - 0.5f) << name;
        EXPECT_GE(r.y + r.height, kPhone.y - 0.5f) << name;
    }
    engine::GameObject& Root(const char* name) {
        engine::GameObject* root = Find(name);
        EXPECT_NE(root, nullptr) << name;
        return *root;
    }
};

TEST_P(MenuSafeArea, TheMenuAndItsDialogsKeepClearWhileTheBackdropsCoverTheScreen) {
    OpenReturningPlayer();
    engine::GameObject& menu = Root(MenuManager::UI_OBJECT_NAME);
    ExpectInsideTheSafeArea(menu, kMenuParts);
    ExpectFullScreen(menu, "Backdrop");
    // The bar is not among kMenuParts because it may run under the notch: its top edge must reach
    // at least 1079.5, while its lower edge may not lie above that of the settings button.
    const Rect bar = RectOf(menu, "TopBar");
    EXPECT_LE(bar.x, 0.5f);
    EXPECT_GE(bar.y + bar.height, kPhone.y - 0.5f) << "the top bar runs under a notch at the top";
    EXPECT_LE(bar.y, RectOf(menu, "SettingsButton").y) << "and still holds its buttons";

    Tap("SettingsButton");
    engine::GameObject& settings = Root("SettingsDialog");
    ExpectInsideTheSafeArea(settings, {"Panel"});
    ExpectFullScreen(settings, "ClickOutside");
    // The panel has to catch this tap, not ClickOutside, which fills the screen. The dialog must
    // also stay open for the tap on the row that follows.
    Tap("MadeBy");
    EXPECT_TRUE(Shown("SettingsDialog")) << "the panel's lowest line is still the panel";
    Tap("ReadableCrowdsRow");
    EXPECT_TRUE(UserData::Get().readableCrowds) << "the last row is reachable";
}

TEST_P(MenuSafeArea, TheShopKeepsClear) {
    OpenReturningPlayer();
    Open(kShopSceneName);
    engine::GameObject& shop = Root("ShopUi");
    ExpectInsideTheSafeArea(shop, kShopParts);
    ExpectFullScreen(shop, "Wall");
}

// The insets run left, top, right, bottom. The order of the cases counts too, since the settings
// picture picks the top notch as kNotches[2].
const Notch kNotches[] = {Notch{"left", {120, 0, 0, 0}}, Notch{"right", {0, 0, 120, 0}},
                          Notch{"top", {0, 120, 0, 0}}, Notch{"bottom", {0, 0, 0, 120}}};

// Names the cases by side, as in EachSide/MenuSafeArea.TheShopKeepsClear/left, instead of by
// index.
INSTANTIATE_TEST_SUITE_P(EachSide, MenuSafeArea, ::testing::ValuesIn(kNotches),
                         [](const auto& info) { return std::string(info.param.side); });

class MenuAfterATurn : public MenuSceneFixture {
protected:
    MenuAfterATurn() : MenuSceneFixture(kPhone) {}
    ~MenuAfterATurn() override { engine::LaunchOptions::Current().safeArea = {}; }

    Rect RectOf(const char* name) { return Find(name)->GetComponent<engine::RectTransform>()->screenRect(); }
};

// A phone turned over carries its notch to the other side while the menu shows.
TEST_F(MenuAfterATurn, TheMenuAndItsDialogsFollowANotchThatMoved) {
    engine::LaunchOptions::Current().safeArea = {120, 0, 0, 0};
    OpenReturningPlayer();
    const Rect before = RectOf("StartButton");
    engine::LaunchOptions::Current().safeArea = {0, 0, 120, 0};
    // The new insets are written between frames, so a frame has to run before the rectangles are
    // read again.
    Step();
    // The safe area goes from 120..2340 to 0..2220, so what is laid out against it shifts left by
    // 120, and its centre comes to 1110.
    EXPECT_NEAR(RectOf("StartButton").x, before.x - 120.0f, 0.5f);
    Tap("SettingsButton");
    const Rect panel =
        Below(*Find("SettingsDialog"), "Panel")->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_NEAR(panel.center().x, (kPhone.x - 120.0f) * 0.5f, 0.5f) << "the dialog opened after the turn";

    engine::LaunchOptions::Current().safeArea = {0, 120, 0, 0};
    Step();
    const Rect fitted =
        Below(*Find("SettingsDialog"), "Panel")->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_LE(fitted.y + fitted.height, kPhone.y - 120.0f + 0.5f)
        << "the open dialog shrinks below a notch at the top";
    // The notch at the side took no height from the panel, so the height measured then serves as
    // the one to shrink from.
    EXPECT_LT(fitted.height, panel.height);
    const Rect settings = RectOf("SettingsButton");
    EXPECT_LE(settings.y + settings.height, kPhone.y - 120.0f + 0.5f) << "the top bar's buttons come down";
    EXPECT_GE(RectOf("TopBar").y + RectOf("TopBar").height, kPhone.y) << "its bar still reaches the top";
}

// The menu as a phone with a notch on one side shows it, drawn by the software renderer.
class MenuNotchGolden : public MenuSceneFixture, public ::testing::WithParamInterface<Notch> {
protected:
    // The base fixture's default renderer is a null one; a screenshot needs this software
    // renderer, made as large as the screen.
    MenuNotchGolden() : MenuSceneFixture(kPhone, std::make_unique<engine::SdlSoftwareRenderer>(kPhone)) {
        engine::LaunchOptions::Current().safeArea = GetParam().insets;
        // The menu's texts are part of the picture, so the language is pinned to the one in the
        // stored images.
        engine::LaunchOptions::Current().language = "en";
    }
    ~MenuNotchGolden() override {
        engine::LaunchOptions::Current().safeArea = {};
        engine::LaunchOptions::Current().language.reset();
    }

    void ExpectGolden(const std::string& picture) {
        const std::string name = picture + "_notch_" + GetParam().side;
        const fs::path shot = testing::TemporaryScreenshotPath(name);
        // A failed save ends the helper here, so no comparison runs on a picture that was not
        // written. For "menu" and the left notch the stored file is menu_notch_left.png.
        ASSERT_TRUE(app.renderer().SaveScreenshot(shot.string()));
        EXPECT_TRUE(testing::MatchesGoldenImage(shot, fs::path(QUORVALE_SOURCE_DIR) /
                                                          "tests/game/menu/golden" / (name + ".png")));
    }
};

TEST_P(MenuNotchGolden, Menu) {
    OpenReturningPlayer();
    StepSeconds(0.5f);
    ExpectGolden("menu");
}

INSTANTIATE_TEST_SUITE_P(EachSide, MenuNotchGolden, ::testing::ValuesIn(kNotches),
                         [](const auto& info) { return std::string(info.param.side); });

// A notch at the top takes height from the tallest dialog, which shrinks to fit below it.
class SettingsNotchGolden : public MenuNotchGolden {};

TEST_P(SettingsNotchGolden, SettingsDialog) {
    OpenReturningPlayer();
    // With this section inactive, the dialog's picture does not depend on what the section would
    // draw behind it.
    Find("MapSection")->SetActive(false);
    Tap("SettingsButton");
    StepSeconds(0.5f);
    ExpectGolden("settings");
}

// A suite of its own lets this picture run for the top notch alone, where MenuNotchGolden runs for
// all four sides.
INSTANTIATE_TEST_SUITE_P(Top, SettingsNotchGolden, ::testing::Values(kNotches[2]),
                         [](const auto& info) { return std::string(info.param.side); });

} // namespace
} // namespace quorvale
