#include "ShopSceneFixture.h"

#include "engine/platform/HouseAdsService.h"
#include "game/shop/HouseAdPromoOverlay.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

constexpr const char* kOfferButton = "VideoOfferButton";

class RewardedAdButtonTest : public ShopSceneFixture {
protected:
    RewardedAdButtonTest() { OpenOffer(); }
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

// The house ad, the video of desktop and headless runs, from the offer to the reward.
TEST_F(RewardedAdButtonTest, TheHouseAdPaysWhenWatchedToTheEndAndNothingWhenClosedEarly) {
    engine::AdsService::Install(
        std::make_unique<engine::HouseAdsService>(std::make_unique<HouseAdPromoOverlay>()));
    UserData::Get().SaveCoins(0);
    AdsManager::LoadInBackground();
    StepSeconds(engine::HouseAdsService::kInitializationSeconds + engine::HouseRewardedAd::kLoadSeconds +
                0.2f);
    ASSERT_TRUE(Shown(kOfferButton));
    Tap(kOfferButton);
    ASSERT_TRUE(Shown(HouseAdPromoOverlay::kObjectName));
    StepSeconds(engine::HouseRewardedAd::kVideoSeconds + 0.2f);
    EXPECT_EQ(UserData::Get().coins, 1000);
    Tap(HouseAdPromoOverlay::kCloseButtonName);
    EXPECT_FALSE(Shown(HouseAdPromoOverlay::kObjectName));
    StepSeconds(engine::HouseRewardedAd::kLoadSeconds + 0.2f);
    ASSERT_TRUE(Shown(kOfferButton)) << "the next video has loaded";

    Tap(kOfferButton);
    StepSeconds(1.0f);
    Tap(HouseAdPromoOverlay::kCloseButtonName);
    StepSeconds(engine::HouseRewardedAd::kVideoSeconds);
    EXPECT_EQ(UserData::Get().coins, 1000) << "closed early";
    EXPECT_TRUE(Shown(kOfferButton));
}

} // namespace
} // namespace quorvale
