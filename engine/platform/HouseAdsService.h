#pragma once

#include "engine/platform/AdsService.h"
#include "engine/platform/HouseRewardedAd.h"

namespace engine {

// The advertising service of a build without an ad network: it becomes ready after a short delay
// and offers the house video. Its timing runs on the application's routines, so one service
// serves one application; tests install a fresh one.
class HouseAdsService final : public AdsService {
public:
    static constexpr float kInitializationSeconds = 0.5f;

    explicit HouseAdsService(std::unique_ptr<HouseAdOverlay> overlay = nullptr);

    // Calls back after the delay, or on the next frame once the service is ready.
    void Initialize(std::function<void()> onComplete) override;
    RewardedAd& rewardedAd() override { return ad_; }

private:
    Routine CompleteInitialization(std::function<void()> onComplete);

    HouseRewardedAd ad_;
    bool initialized_ = false;
    ServiceRoutines routines_;
};

} // namespace engine
