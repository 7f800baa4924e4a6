/*
 * Takes the menu's rewarded video offer from loading to payout and checks the coins, the dialog
 * and the sounds on the way. Most of it runs on the scripted ad, whose stages (loaded, rewarded,
 * closed) a test triggers by hand, while the house ad test installs a real service and lets game
 * time pass instead. The menu is opened with 500 coins before each test body, so expected balances
 * are 500 plus the rewards. The last test leaves the ads aside and follows the menu music into the
 * shop and back.
 */
#include "ShopSceneFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/HouseAdsService.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuManager.h"
#include "game/menu/OkayDialogController.h"
#include "game/scenes/ShopScene.h"
#include "game/shop/HouseAdPromoOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quorvale {
namespace {

constexpr const char* kOfferButton = "VideoOfferButton";

class VideoOfferInMenuTest : public ShopSceneFixture {
protected:
    VideoOfferInMenuTest() {
        // As at the start of the app, so that this menu opening starts the loading.
        MenuManager::loadingAdsInBackground = false;
        UserData::Get().SaveCoins(500);
        Open("Menu");
    }
    engine::ScriptedRewardedAd& ad() { return ads_->ad(); }
    // Null also stands for a dialog that exists but is hidden, so a null result means that none is
    // on screen.
    OkayDialogController* OpenDialog() {
        OkayDialogController* dialog = MenuDialogsController::Get()->okayDialog.get();
        return dialog != nullptr && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
    }
    // Counts by clip name over everything the mixer has started, so callers compare two counts
    // instead of expecting a total.
    long Starts(const engine::AudioSource* source) {
        const auto clips = mixer_->startedClips();
        return std::count(clips.begin(), clips.end(), source->clip()->name());
    }
};

TEST_F(VideoOfferInMenuTest, TwoVideosWatchedGiveTwoRewardsAndTwoDialogs) {
    ASSERT_EQ(ads_->initializeCalls(), 1) << "the menu starts the loading";
    ads_->CompleteInitialization();
    MenuAssets* assets = MenuAssets::Get();
    ASSERT_NE(assets, nullptr);
    for (int video = 1; video <= 2; ++video) {
        SCOPED_TRACE(video);
        ASSERT_TRUE(ad().FinishLoading());
        Step();
        Tap(kOfferButton);
        ASSERT_TRUE(ad().showing());
        // Both counts are taken while the video is showing, so the differences below hold only
        // what the reward itself starts.
        const long musicStarts = Starts(assets->menuMusicAudioSource.get());
        const long unlocks = Starts(assets->unlockAudioSource.get());
        ASSERT_TRUE(ad().Reward());
        EXPECT_EQ(UserData::Get().coins, 500 + video * 1000) << "one reward per video";
        EXPECT_EQ(Starts(assets->menuMusicAudioSource.get()), musicStarts + 1) << "the music starts again";
        EXPECT_EQ(Starts(assets->unlockAudioSource.get()), unlocks + 1);
        ASSERT_NE(OpenDialog(), nullptr);
        EXPECT_EQ(OpenDialog()->messageText.get()->text(),
                  "Congratulations,\nyou have just received 1,000 coins!");
        // Coins, sounds and dialog were checked before this, which ties them to the reward and not
        // to the closing.
        ASSERT_TRUE(ad().Close());
        EXPECT_TRUE(ad().loading()) << "the next video is asked for at once";
        // Hidden here so that the dialog found in the second pass is a newly opened one.
        OpenDialog()->Hide();
        Step();
    }
    // One request before the first video and one after each of the two closings.
    EXPECT_EQ(ad().loadRequests(), 3);
}

TEST_F(VideoOfferInMenuTest, TheRewardGrowsWithTheFirstMapsHighscore) {
    // This score lifts the reward from 1,000 to 3,000 coins, so the balance becomes 500 + 3,000.
    UserData::Get().UpdateMapScore(MapId::GRASSLAND, 20001);
    ads_->CompleteInitialization();
    ad().FinishLoading();
    Step();
    Tap(kOfferButton);
    ad().Reward();
    EXPECT_EQ(UserData::Get().coins, 3500);
    EXPECT_EQ(OpenDialog()->messageText.get()->text(),
              "Congratulations,\nyou have just received 3,000 coins!");
}

// The house ad, the video of desktop and headless runs, from the menu's offer to the reward.
TEST_F(VideoOfferInMenuTest, TheHouseAdPaysWhenWatchedToTheEndAndNothingWhenClosedEarly) {
    // Takes the place of the scripted service, so from here on time and taps steer the ad, not
    // ad().
    engine::AdsService::Install(
        std::make_unique<engine::HouseAdsService>(std::make_unique<HouseAdPromoOverlay>()));
    // The menu opened by the constructor has already started the loading with the scripted
    // service. Without the reset the second opening would not start it for the new one.
    MenuManager::loadingAdsInBackground = false;
    UserData::Get().UpdateMapScore(MapId::GRASSLAND, 12000);
    Open("Menu");
    StepSeconds(engine::HouseAdsService::kInitializationSeconds + engine::HouseRewardedAd::kLoadSeconds +
                0.2f);
    ASSERT_TRUE(Shown(kOfferButton));
    Tap(kOfferButton);
    ASSERT_TRUE(Shown(HouseAdPromoOverlay::kObjectName));
    StepSeconds(engine::HouseRewardedAd::kVideoSeconds + 0.2f);
    // 500 + 2,000 for a highscore of 12,000, paid while the overlay is still open.
    EXPECT_EQ(UserData::Get().coins, 2500);
    ASSERT_NE(OpenDialog(), nullptr);
    OpenDialog()->Hide();
    Tap(HouseAdPromoOverlay::kCloseButtonName);
    EXPECT_FALSE(Shown(HouseAdPromoOverlay::kObjectName));
    StepSeconds(engine::HouseRewardedAd::kLoadSeconds + 0.2f);
    ASSERT_TRUE(Shown(kOfferButton)) << "the next video has loaded";

    Tap(kOfferButton);
    StepSeconds(1.0f);
    Tap(HouseAdPromoOverlay::kCloseButtonName);
    // Waits a whole video length, so that a countdown still running after the early closing would
    // pay out and show up in the balance.
    StepSeconds(engine::HouseRewardedAd::kVideoSeconds);
    EXPECT_EQ(UserData::Get().coins, 2500) << "closed early";
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_TRUE(Shown(kOfferButton));
}

TEST_F(VideoOfferInMenuTest, TheBackButtonOfTheShopKeepsTheMenuMusicPlaying) {
    StepSeconds(1.0f);
    MenuAssets* assets = MenuAssets::Get();
    ASSERT_NE(assets, nullptr);
    engine::AudioSource* music = assets->menuMusicAudioSource.get();
    ASSERT_TRUE(music->isPlaying());
    const long musicStarts = Starts(music);
    MenuManager::Get()->OnPressShopButton();
    StepSeconds(1.0f);
    ASSERT_NE(Find("ShopManager"), nullptr);
    Tap("BackButton");
    StepSeconds(1.0f);
    ASSERT_NE(Find("MenuManager"), nullptr);
    // Compares addresses: a menu that came back with newly built assets would fail here even if
    // its music were playing.
    EXPECT_EQ(MenuAssets::Get(), assets) << "the same assets came along";
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Starts(music), musicStarts) << "never started again";
    // A source can be playing and still be faded to silence, which the check above would not
    // notice.
    EXPECT_GT(music->volume(), 0.0f);
}

} // namespace
} // namespace quorvale
