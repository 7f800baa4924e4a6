#include "ShopSceneFixture.h"

#include "engine/ui/Canvas.h"
#include "game/scenes/AppSettings.h"
#include "game/scenes/ShopLayout.h"
#include "game/shop/AdsManager.h"
#include "game/shop/RewardedAdButton.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

constexpr const char* kOfferButton = "VideoOfferButton";

// The offer alone on a canvas, next to the scene's ads manager.
class RewardedAdButtonTest : public ShopSceneFixture {
protected:
    RewardedAdButtonTest() {
        app_.scenes().Register("Offer", [](engine::Scene& scene) {
            scene.CreateGameObject(AdsManager::OBJECT_NAME)
                .AddComponent<AdsManager>(
                    AdsManager::AdUnitIds{AppSettings::kRewardedAdIdAndroid, AppSettings::kRewardedAdIdIos});
            auto& canvas = scene.CreateGameObject("Canvas").AddComponent<engine::Canvas>();
            AddVideoOffer(canvas.transform(), {0.5f, 0.5f}, {});
        });
        Open("Offer");
        AdsManager::LoadInBackground();
    }
    engine::ScriptedRewardedAd& ad() { return ads_->ad(); }
};

TEST_F(RewardedAdButtonTest, ShowsItselfOnceAVideoHasLoadedAndHidesWhileNoneIs) {
    Step(3);
    EXPECT_FALSE(Shown(kOfferButton)) << "the service is not ready";
    ads_->CompleteInitialization();
    Step(3);
    EXPECT_FALSE(Shown(kOfferButton)) << "the video is still loading";
    ad().FinishLoading();
    Step();
    EXPECT_TRUE(Shown(kOfferButton)) << "without any tap";
}

TEST_F(RewardedAdButtonTest, ATapPlaysTheVideoAndTheOfferReturnsWhenTheNextHasLoaded) {
    ads_->CompleteInitialization();
    ad().FinishLoading();
    Step();
    Tap(kOfferButton);
    EXPECT_TRUE(ad().showing());
    EXPECT_FALSE(Shown(kOfferButton));
    ad().Close();
    Step(3);
    EXPECT_FALSE(Shown(kOfferButton)) << "the next video is loading";
    ASSERT_TRUE(ad().FinishLoading());
    Step();
    EXPECT_TRUE(Shown(kOfferButton));
    EXPECT_EQ(ad().shows(), 1);
}

} // namespace
} // namespace quorvale
