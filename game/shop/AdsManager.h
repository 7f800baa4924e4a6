#pragma once

#include "engine/platform/AdsService.h"
#include "engine/platform/Device.h"
#include "engine/scene/Component.h"
#include "game/core/SceneSingleton.h"

#include <string>

namespace quorvale {

// The rewarded videos: loads them in the background from the first menu opening on, shows one on
// request and pays for it by the player's best score on the first map. The state is the process's,
// not the scene's: the one ad object of the service outlives every scene.
class AdsManager : public engine::Component, public SceneSingleton<AdsManager> {
public:
    static constexpr const char* OBJECT_NAME = "AdsManager";
    static constexpr int REWARD_SMALL = 1000;
    static constexpr int REWARD_MEDIUM = 2000;
    static constexpr int REWARD_LARGE = 3000;
    static constexpr int MEDIUM_REWARD_FROM_HIGHSCORE = 10001;
    static constexpr int LARGE_REWARD_FROM_HIGHSCORE = 20001;

    // The unit ids the advertising account issued for the app; the scene hands them over.
    struct AdUnitIds {
        std::string android;
        std::string ios;
    };

    explicit AdsManager(AdUnitIds ids);

    static void LoadInBackground();
    static void CreateAndLoadRewardedAd();
    static std::string GetRewardedAdId();
    static std::string GetRewardedAdId(engine::DevicePlatform platform);
    static int CalculateReward();
    static int CalculateReward(int grasslandHighscore);
    static void OnAdRewarded(engine::RewardedAd& sender, const engine::AdReward& args);
    static void OnAdClosed(engine::RewardedAd& sender, const engine::AdClosedInfo& args);

    bool IsRewardedAdLoaded() const;
    // Nothing without a loaded video.
    void ShowVideoRewardAd();

private:
    // The ad object of the installed service once a load was asked of it; null before, and null
    // again once another service has been installed.
    static engine::RewardedAd* rewardedAd();
};

} // namespace quorvale
