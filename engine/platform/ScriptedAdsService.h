#pragma once

#include "engine/platform/AdsService.h"
#include "engine/platform/ScriptedRewardedAd.h"

#include <vector>

namespace engine {

// An advertising service for tests: it becomes ready only when the test says so.
class ScriptedAdsService final : public AdsService {
public:
    void Initialize(std::function<void()> onComplete) override;
    RewardedAd& rewardedAd() override { return ad_; }
    ScriptedRewardedAd& ad() { return ad_; }

    // Calls every waiting completion callback once; false when none was waiting.
    bool CompleteInitialization();
    // Drops the waiting callbacks: the service never becomes ready.
    void FailInitialization() { waiting_.clear(); }
    int initializeCalls() const { return initializeCalls_; }

private:
    ScriptedRewardedAd ad_;
    std::vector<std::function<void()>> waiting_;
    int initializeCalls_ = 0;
};

} // namespace engine
