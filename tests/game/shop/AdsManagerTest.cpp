/*
 * Takes AdsManager through the life of a rewarded video against a service whose progress the tests
 * script by hand. The full order is LoadInBackground, the service becoming ready, the video
 * finishing its load, ShowVideoRewardAd and the closing. Each test breaks off or fails at a
 * different point, then checks the requests, the shows or the coins.
 */
#include "AdsServiceFixture.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/shop/AdsManager.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

using engine::DevicePlatform;

TEST(AdsManagerReward, GrowsWithTheFirstMapsHighscore) {
    struct Case {
        int highscore;
        int reward;
    };
    // The upper bounds are inclusive: 10000 still gives 1000 and 10001 gives 2000. Above 20000 the
    // reward stays at 3000.
    for (const Case& c : {Case{0, 1000}, Case{10000, 1000}, Case{10001, 2000}, Case{20000, 2000},
                          Case{20001, 3000}, Case{1000000, 3000}}) {
        EXPECT_EQ(AdsManager::CalculateReward(c.highscore), c.reward) << "highscore " << c.highscore;
    }
}

class AdsManagerTest : public AdsServiceFixture {
protected:
    // Initialized after the base fixture, whose app_ it needs. The scene owns the component and
    // the test only refers to it.
    AdsManager& manager = app_.scene()
                              .CreateGameObject(AdsManager::OBJECT_NAME)
                              .AddComponent<AdsManager>(AdsManager::AdUnitIds{"unit-android", "unit-ios"});
};

TEST_F(AdsManagerTest, EachPlatformLoadsItsOwnUnitAndAnyOtherTheAndroidOneWithAWarning) {
    EXPECT_EQ(AdsManager::GetRewardedAdId(DevicePlatform::Android), "unit-android");
    EXPECT_EQ(AdsManager::GetRewardedAdId(DevicePlatform::IPhone), "unit-ios");
    engine::LogCapture log;
    EXPECT_EQ(AdsManager::GetRewardedAdId(DevicePlatform::Other), "unit-android");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ads: Unsupported platform"));
}

TEST_F(AdsManagerTest, AVideoIsAskedForOnlyOnceTheServiceIsReady) {
    AdsManager::LoadInBackground();
    EXPECT_EQ(ad().loadRequests(), 0);
    EXPECT_FALSE(manager.IsRewardedAdLoaded());
    ASSERT_TRUE(service().CompleteInitialization());
    EXPECT_EQ(ad().loadRequests(), 1);
    EXPECT_EQ(ad().lastAdUnitId(), "unit-android") << "a desktop run";
    EXPECT_FALSE(manager.IsRewardedAdLoaded()) << "still loading";
    ASSERT_TRUE(ad().FinishLoading());
    EXPECT_TRUE(manager.IsRewardedAdLoaded());
}

TEST_F(AdsManagerTest, AFailedStartOrLoadLeavesNoVideoAndAsksForNoOther) {
    AdsManager::LoadInBackground();
    service().FailInitialization();
    // Frames pass so that a delayed retry would show up in the counts.
    app_.Step(10);
    EXPECT_EQ(ad().loadRequests(), 0);
    EXPECT_FALSE(manager.IsRewardedAdLoaded());

    // A failed start is not final: asking again lets the service complete and leads to the first
    // load request.
    AdsManager::LoadInBackground();
    service().CompleteInitialization();
    ASSERT_TRUE(ad().FailLoading());
    app_.Step(10);
    manager.ShowVideoRewardAd();
    EXPECT_FALSE(manager.IsRewardedAdLoaded());
    // Still the request made when the service became ready; the failed load, the ten frames and
    // the attempt to show add none.
    EXPECT_EQ(ad().loadRequests(), 1);
    EXPECT_EQ(ad().shows(), 0);
}

TEST_F(AdsManagerTest, AVideoClosedEarlyGrantsNothingAndTheNextOneLoads) {
    // A balance other than zero, so that coins left alone differ from coins wiped.
    UserData::Get().SaveCoins(500);
    AdsManager::LoadInBackground();
    service().CompleteInitialization();
    ad().FinishLoading();
    manager.ShowVideoRewardAd();
    ASSERT_TRUE(ad().showing());
    // A video on screen is already used up and cannot be offered again.
    EXPECT_FALSE(manager.IsRewardedAdLoaded());
    ASSERT_TRUE(ad().Close());
    EXPECT_EQ(UserData::Get().coins, 500);
    // One request for the video just shown and one for its successor, which is still loading.
    EXPECT_EQ(ad().loadRequests(), 2);
    EXPECT_TRUE(ad().loading());
}

TEST_F(AdsManagerTest, AServiceInstalledLaterIsNotMistakenForTheOldOnesVideo) {
    AdsManager::LoadInBackground();
    service().CompleteInitialization();
    ad().FinishLoading();
    ASSERT_TRUE(manager.IsRewardedAdLoaded());
    // Install hands back the previous service. The new one has loaded nothing, so the manager must
    // not answer from the old video.
    auto replaced = engine::AdsService::Install(std::make_unique<engine::ScriptedAdsService>());
    EXPECT_FALSE(manager.IsRewardedAdLoaded());
    // Puts the fixture's own service back before the test ends.
    engine::AdsService::Install(std::move(replaced));
}

} // namespace
} // namespace quorvale
