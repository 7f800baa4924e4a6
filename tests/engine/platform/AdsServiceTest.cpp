/*
 * Runs rewarded videos from loading to closing and compares the events they raise, in order, with
 * the expected list. The house ads count time by themselves, so their tests step a headless app in
 * frames of 0.1 s and close the video through a fake overlay. The scripted ads move on only when
 * the test tells them to. In both, a video must be loaded before it is shown, and the reward comes
 * before the close.
 */
#include "engine/platform/HouseAdsService.h"
#include "engine/platform/ScriptedAdsService.h"
#include "engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Records what the house ad asks of its overlay and lets the test tap the close button.
class FakeOverlay final : public HouseAdOverlay {
public:
    // Lives outside the overlay because the service takes ownership of the overlay, while the test
    // still has to read what was shown and tap the button.
    struct Record {
        bool open = false;
        std::vector<float> secondsLeft;
        std::function<void()> tapClose;
    };
    explicit FakeOverlay(Record& record) : record_(record) {}
    void Open(std::function<void()> closeTapped) override {
        record_.open = true;
        record_.tapClose = std::move(closeTapped);
    }
    void Show(float, float secondsLeft) override { record_.secondsLeft.push_back(secondsLeft); }
    void Close() override { record_.open = false; }

private:
    Record& record_;
};

class HouseAdsTest : public ::testing::Test {
protected:
    // Attached once for the whole test, so the log covers each video the test plays.
    HouseAdsTest() {
        ad.rewarded.Add([this](RewardedAd&, const AdReward&) { events.push_back("rewarded"); });
        ad.closed.Add([this](RewardedAd&, const AdClosedInfo& info) {
            events.push_back(info.watchedToTheEnd ? "closed watched" : "closed early");
        });
    }
    // Adding a half rounds to the nearest frame; plain truncation could lose one when a quotient
    // such as 1.4 / 0.1 comes out just below 14.
    void Steps(float seconds) { app.Step(static_cast<int>(seconds / 0.1f + 0.5f)); }
    void LoadAndShow() {
        ad.Load(service.BuildRequest(), "unit");
        Steps(HouseRewardedAd::kLoadSeconds);
        ASSERT_TRUE(ad.IsLoaded());
        ad.Show();
    }

    // The order of these members matters: the record must exist before the service whose overlay
    // refers to it and outlive that service, and ad refers to an object the service hands out.
    testing::HeadlessApp app{0.1f};
    FakeOverlay::Record overlay;
    HouseAdsService service{std::make_unique<FakeOverlay>(overlay)};
    RewardedAd& ad = service.rewardedAd();
    std::vector<std::string> events;
};

TEST_F(HouseAdsTest, InitializesAndLoadsAfterShortDelaysOfRealTime) {
    int completed = 0;
    service.Initialize([&] { ++completed; });
    // With game time stopped, only a delay counted in real time can still run out.
    Time::SetTimeScale(0.0f);
    // The callback is due after more than 0.4 s and by 0.6 s, and the further second shows that it
    // does not come again.
    Steps(0.4f);
    EXPECT_EQ(completed, 0);
    Steps(0.2f);
    EXPECT_EQ(completed, 1);
    Steps(1.0f);
    EXPECT_EQ(completed, 1);
    Time::SetTimeScale(1.0f);

    // Initialization must not swap the ad for another one, or handlers attached earlier would be
    // lost.
    EXPECT_EQ(&service.rewardedAd(), &ad);
    ad.Load(service.BuildRequest(), "unit");
    Steps(1.4f);
    EXPECT_FALSE(ad.IsLoaded());
    Steps(0.2f);
    EXPECT_TRUE(ad.IsLoaded());
}

TEST_F(HouseAdsTest, WatchedToTheEndRewardsThenClosesWhenTapped) {
    LoadAndShow();
    EXPECT_TRUE(overlay.open);
    EXPECT_FALSE(ad.IsLoaded()) << "showing uses the video up";
    Steps(HouseRewardedAd::kVideoSeconds - 0.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(overlay.secondsLeft.back(), 0.5f, 0.01f);
    // This runs half a second past the end: the reward is given, the countdown stops at zero, and
    // the video stays open until it is tapped.
    Steps(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded"}));
    EXPECT_FLOAT_EQ(overlay.secondsLeft.back(), 0.0f);

    overlay.tapClose();
    app.Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed watched"}));
    EXPECT_FALSE(overlay.open);
}

TEST_F(HouseAdsTest, ClosedEarlyGivesNoRewardAndTheNextVideoCanLoadFromTheHandler) {
    // Runs after the fixture's own closed handler and asks for the next video while the event is
    // still being raised, so the ad must already accept a load at that point.
    ad.closed.Add(
        [this](RewardedAd& sender, const AdClosedInfo&) { sender.Load(service.BuildRequest(), "unit"); });
    LoadAndShow();
    Steps(2.0f);
    overlay.tapClose();
    app.Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"closed early"}));
    Steps(HouseRewardedAd::kLoadSeconds);
    EXPECT_TRUE(ad.IsLoaded());
}

TEST_F(HouseAdsTest, WithoutAScreenTheVideoClosesItselfAtTheEnd) {
    HouseAdsService headless;
    RewardedAd& video = headless.rewardedAd();
    int rewards = 0;
    int closes = 0;
    video.rewarded.Add([&](RewardedAd&, const AdReward&) { ++rewards; });
    video.closed.Add([&](RewardedAd&, const AdClosedInfo&) { ++closes; });
    video.Load(headless.BuildRequest(), "unit");
    // Long enough to load and play a whole video, to show that a loaded one does not start by
    // itself.
    Steps(HouseRewardedAd::kLoadSeconds + HouseRewardedAd::kVideoSeconds + 0.5f);
    EXPECT_EQ(closes, 0) << "not shown yet";
    video.Show();
    // The second call must change nothing; the counts below stay at one reward and one close.
    video.Show();
    Steps(HouseRewardedAd::kVideoSeconds + 0.2f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(HouseAdsTest, AHandlerAttachedOnceIsCalledOncePerVideo) {
    int rewards = 0;
    const auto id = ad.rewarded.Add([&](RewardedAd&, const AdReward&) { ++rewards; });
    EXPECT_TRUE(ad.rewarded.Contains(id));
    // A handler attached again on each load or show would be called more than once for the second
    // video and push the count past 2.
    for (int video = 0; video < 2; ++video) {
        LoadAndShow();
        Steps(HouseRewardedAd::kVideoSeconds + 0.2f);
        overlay.tapClose();
        app.Step(1);
    }
    EXPECT_EQ(rewards, 2);
    ad.rewarded.Remove(id);
    EXPECT_FALSE(ad.rewarded.Contains(id));
}

// Each command returns whether there was something for it to act on, so a false marks a step out
// of order: completing twice, rewarding before a show, closing twice.
TEST(ScriptedAds, LoadsFailsRewardsAndClosesOnCommand) {
    ScriptedAdsService service;
    int ready = 0;
    service.Initialize([&] { ++ready; });
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(service.CompleteInitialization());
    EXPECT_FALSE(service.CompleteInitialization());
    EXPECT_EQ(ready, 1);

    ScriptedRewardedAd& ad = service.ad();
    std::vector<std::string> events;
    ad.rewarded.Add([&](RewardedAd&, const AdReward&) { events.push_back("rewarded"); });
    ad.closed.Add([&](RewardedAd&, const AdClosedInfo& info) {
        events.push_back(info.watchedToTheEnd ? "closed watched" : "closed early");
    });

    EXPECT_FALSE(ad.FinishLoading()) << "nothing was asked for";
    ad.Load(service.BuildRequest(), "ca-app-pub-1");
    EXPECT_EQ(ad.lastAdUnitId(), "ca-app-pub-1");
    // A failed load uses up the request, so the ad has to be asked again before loading can
    // finish.
    EXPECT_TRUE(ad.FailLoading());
    EXPECT_FALSE(ad.IsLoaded());

    ad.Load(service.BuildRequest(), "ca-app-pub-1");
    EXPECT_TRUE(ad.FinishLoading());
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_FALSE(ad.Reward()) << "nothing is on screen";
    ad.Show();
    EXPECT_TRUE(ad.showing());
    EXPECT_TRUE(ad.Reward());
    EXPECT_TRUE(ad.Close());
    EXPECT_FALSE(ad.Close());
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed watched"}));
    // The failed request counts too.
    EXPECT_EQ(ad.loadRequests(), 2);
    EXPECT_EQ(ad.shows(), 1);
}

// Both handlers are the first of their ad, so ids numbered afresh in each ad would be equal and
// the old one would match a stranger's handler.
TEST(AdEvents, AnIdKeptFromAReplacedAdNeverNamesAHandlerOfItsSuccessor) {
    auto first = std::make_unique<ScriptedRewardedAd>();
    const auto kept = first->closed.Add([](RewardedAd&, const AdClosedInfo&) {});
    first.reset();
    ScriptedRewardedAd successor;
    successor.closed.Add([](RewardedAd&, const AdClosedInfo&) {});
    EXPECT_FALSE(successor.closed.Contains(kept));
}

} // namespace
} // namespace engine
