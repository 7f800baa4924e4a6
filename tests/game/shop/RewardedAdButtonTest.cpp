/*
 * Checks when the video offer can be seen, while the test decides when the scripted service is
 * ready and when a video has loaded. Frames are stepped after each such change before the offer is
 * looked at.
 */
#include "ShopSceneFixture.h"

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
    // The test never asks for a video itself, so this load was started by the game after the
    // close.
    ASSERT_TRUE(ad().FinishLoading());
    Step();
    EXPECT_TRUE(Shown(kOfferButton));
    EXPECT_EQ(ad().shows(), 1);
}

} // namespace
} // namespace quorvale
