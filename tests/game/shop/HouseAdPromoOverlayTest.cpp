/*
 * Drives the promo overlay and watches where taps end up: on the close button they reach a
 * callback, and those the overlay lets through reach a button that fills the scene below. The
 * tests before the last open the overlay by hand, pass Show the seconds watched and the seconds
 * left, and read the outcome from scene objects found by name. The last one gives an overlay of
 * its own to the house ads service and checks the order of the ad's events.
 */
#include "game/shop/HouseAdPromoOverlay.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/HouseAdsService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shop/PromoReel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvale {
namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::Vec2;

constexpr Vec2 kScreenCentre{640, 360};

// A scene whose whole screen is one button, so any pointer the overlay lets through clicks it.
class HouseAdPromoOverlayTest : public ::testing::Test {
protected:
    HouseAdPromoOverlayTest() {
        // Both scene names share this builder, so taps are counted in the same way before and
        // after a scene change.
        auto underneath = [this](engine::Scene& scene) {
            GameObject& ui = scene.CreateGameObject("Ui");
            ui.AddComponent<engine::Canvas>();
            auto& rect =
                scene.CreateGameObject("SceneButton", &ui.transform()).AddComponent<engine::RectTransform>();
            rect.Stretch();
            rect.gameObject().AddComponent<engine::Image>();
            rect.gameObject().AddComponent<engine::Button>().onClick.AddListener([this] { ++sceneClicks; });
        };
        app.app.scenes().Register("Menu", underneath);
        app.app.scenes().Register("Shop", underneath);
        app.app.scenes().LoadImmediate("Menu");
    }
    engine::Scene& scene() { return app.scene(); }
    // Queues press and release together, so the one frame stepped here handles the whole tap and
    // its effects can be checked on return.
    void Tap(Vec2 at) {
        engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchDown, 3, at));
        engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchUp, 3, at));
        app.Step();
    }
    // Needs an open overlay in the active scene, because the button found is used without a null
    // check.
    Vec2 CloseButtonCentre() {
        GameObject* button = scene().Find(HouseAdPromoOverlay::kCloseButtonName);
        return button->GetComponent<engine::RectTransform>()->screenRect().center();
    }
    std::string CountdownText() {
        return scene().Find("Countdown")->GetComponentInChildren<engine::Text>()->text();
    }
    // The first Show sets time zero with the full video left, so each test starts from the same
    // state.
    void OpenOverlay() {
        overlay.Open([this] { ++closeTaps; });
        overlay.Show(0.0f, engine::HouseRewardedAd::kVideoSeconds);
    }

    engine::testing::HeadlessApp app;
    // Declared after app and therefore destroyed before it.
    HouseAdPromoOverlay overlay;
    int sceneClicks = 0;
    int closeTaps = 0;
};

TEST_F(HouseAdPromoOverlayTest, CoversTheSceneOnTheTopLayerAndBlocksItsPointers) {
    Tap(kScreenCentre);
    ASSERT_EQ(sceneClicks, 1) << "the scene's button takes taps before the overlay opens";

    OpenOverlay();
    GameObject* root = scene().Find(HouseAdPromoOverlay::kObjectName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, overlay.root());
    auto* canvas = root->GetComponent<engine::Canvas>();
    // Layers count from zero, so the topmost is the count minus one.
    EXPECT_EQ(canvas->sortingLayer(), engine::kSortingLayerCount - 1);
    // Points close to the corners would find an overlay that stops short of the edges. The count
    // has to stay at the 1 left by the tap made before opening.
    for (Vec2 at : {kScreenCentre, Vec2{2, 2}, Vec2{1278, 2}, Vec2{2, 718}}) {
        Tap(at);
    }
    EXPECT_EQ(sceneClicks, 1);
    EXPECT_EQ(closeTaps, 0);
}

TEST_F(HouseAdPromoOverlayTest, EveryTapOnTheCloseButtonReportsIt) {
    OpenOverlay();
    app.Step();
    Tap(CloseButtonCentre());
    EXPECT_EQ(closeTaps, 1);
    Tap(CloseButtonCentre());
    EXPECT_EQ(closeTaps, 2) << "the house ad decides when to close, so every tap is reported";
    EXPECT_EQ(sceneClicks, 0);
}

TEST_F(HouseAdPromoOverlayTest, ShowCountsDownToTheRewardAndFillsTheProgress) {
    OpenOverlay();
    auto* fill = scene().Find("Fill")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(CountdownText(), "6");
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.0f);
    EXPECT_FALSE(scene().Find("RewardCoin"));

    // The number is the time left rounded up, 4.5 to 5 and 0.1 to 1, so it does not show zero
    // before the reward. The bar is the watched share of the whole: 1.5 / (1.5 + 4.5) = 0.25.
    overlay.Show(1.5f, 4.5f);
    EXPECT_EQ(CountdownText(), "5");
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    overlay.Show(5.9f, 0.1f);
    EXPECT_EQ(CountdownText(), "1");

    overlay.Show(6.0f, 0.0f);
    EXPECT_EQ(CountdownText(), "");
    EXPECT_TRUE(scene().Find("RewardCoin")) << "the coin replaces the number once the reward is earned";
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
}

TEST_F(HouseAdPromoOverlayTest, TheReelPicksUpEveryCoinOnItsWalk) {
    OpenOverlay();
    auto* reel = scene().Find("Reel")->GetComponent<PromoReel>();
    auto* archer = scene().Find("Archer")->GetComponent<engine::RectTransform>();
    const float start = archer->anchoredPosition().x;
    EXPECT_EQ(reel->coinsCollected(), 0);
    // Partway through, some coins but not all four must be taken, which rules out a reel that
    // collects them in one go.
    overlay.Show(2.0f, 4.0f);
    const float middle = archer->anchoredPosition().x;
    EXPECT_GT(middle, start);
    EXPECT_GT(reel->coinsCollected(), 0);
    EXPECT_LT(reel->coinsCollected(), 4);
    // No frame is stepped between these calls, so the reel's state follows directly from the time
    // given to Show. Just before the loop ends all four coins are in; 0.02 seconds later the count
    // is 0 again.
    overlay.Show(PromoReel::kLoopSeconds - 0.01f, 0.0f);
    EXPECT_EQ(reel->coinsCollected(), 4) << "two coins lie on the path and two burst from the barrels";
    EXPECT_GT(archer->anchoredPosition().x,
              reel->gameObject().GetComponent<engine::RectTransform>()->size().x);
    overlay.Show(PromoReel::kLoopSeconds + 0.01f, 0.0f);
    EXPECT_EQ(reel->coinsCollected(), 0) << "the reel starts over";
}

TEST_F(HouseAdPromoOverlayTest, CloseRemovesEverythingAndTheSceneTakesPointersAgain) {
    OpenOverlay();
    // Read while the button still exists. After Close, a tap on the same point has to reach the
    // scene.
    const Vec2 closeAt = CloseButtonCentre();
    overlay.Close();
    EXPECT_EQ(overlay.root(), nullptr);
    Tap(closeAt);
    EXPECT_EQ(closeTaps, 0);
    EXPECT_EQ(sceneClicks, 1);
    EXPECT_EQ(scene().Find(HouseAdPromoOverlay::kObjectName), nullptr);
    // The root's name alone would not reveal a reel that outlived it, so every object is looked
    // at.
    for (GameObject* object : scene().AllObjects()) {
        EXPECT_NE(object->name(), "Reel") << "nothing of the overlay is left";
    }
    overlay.Show(1.0f, 5.0f);
    EXPECT_EQ(overlay.root(), nullptr) << "a closed overlay stays closed";
}

TEST_F(HouseAdPromoOverlayTest, ASceneChangeWhileOpenPutsItOverTheNewScene) {
    OpenOverlay();
    ASSERT_TRUE(app.app.scenes().LoadAsync("Shop"));
    // This frame completes the load and the overlay's objects go with the old scene. The next Show
    // builds them again in the new one, and the callback given to Open is kept, as the tap below
    // still counts.
    app.Step();
    EXPECT_EQ(overlay.root(), nullptr);
    overlay.Show(2.0f, 4.0f);
    ASSERT_NE(overlay.root(), nullptr);
    EXPECT_EQ(&overlay.root()->scene(), &scene());
    EXPECT_EQ(CountdownText(), "4");
    Tap(CloseButtonCentre());
    EXPECT_EQ(closeTaps, 1);
    EXPECT_EQ(sceneClicks, 0);

    // Here no Show comes between the scene change and Close, so Close has to cope with objects
    // that are already gone.
    app.app.scenes().LoadImmediate("Menu");
    overlay.Close();
    app.Step();
    EXPECT_EQ(scene().Find(HouseAdPromoOverlay::kObjectName), nullptr);
}

// The whole path a player takes: the house ad drives the overlay, and the close button ends it
// early without a reward or, after the countdown, with one.
TEST_F(HouseAdPromoOverlayTest, TheHouseAdClosesEarlyOrRewardsThroughTheCloseButton) {
    // The service owns this overlay; the fixture's own stays closed throughout the test.
    engine::HouseAdsService service{std::make_unique<HouseAdPromoOverlay>()};
    engine::RewardedAd& ad = service.rewardedAd();
    std::vector<std::string> events;
    ad.rewarded.Add([&](engine::RewardedAd&, const engine::AdReward&) { events.push_back("rewarded"); });
    ad.closed.Add([&](engine::RewardedAd&, const engine::AdClosedInfo& info) {
        events.push_back(info.watchedToTheEnd ? "closed watched" : "closed early");
    });
    auto loadAndShow = [&] {
        ad.Load(service.BuildRequest(), "unit");
        // Turns the loading time into frames at 60 a second. The cast drops a fraction, and two
        // more frames carry the ad past the end.
        app.Step(static_cast<int>(engine::HouseRewardedAd::kLoadSeconds * 60) + 2);
        ASSERT_TRUE(ad.IsLoaded());
        ad.Show();
        app.Step();
        ASSERT_NE(scene().Find(HouseAdPromoOverlay::kObjectName), nullptr);
    };

    loadAndShow();
    app.Step(60);
    Tap(CloseButtonCentre());
    app.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"closed early"}));
    EXPECT_EQ(scene().Find(HouseAdPromoOverlay::kObjectName), nullptr);

    loadAndShow();
    // After the full time the reward is reported but the ad stays open, so there are two events so
    // far. The closing event waits for the tap.
    app.Step(static_cast<int>(engine::HouseRewardedAd::kVideoSeconds * 60) + 2);
    EXPECT_EQ(CountdownText(), "");
    EXPECT_EQ(events.size(), 2u);
    Tap(CloseButtonCentre());
    app.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"closed early", "rewarded", "closed watched"}));
    EXPECT_EQ(scene().Find(HouseAdPromoOverlay::kObjectName), nullptr);
    EXPECT_EQ(sceneClicks, 0);
}

} // namespace
} // namespace quorvale
