#pragma once

#include "engine/platform/AdsService.h"

#include <string>

namespace engine {

// A rewarded ad for tests: it loads, fails, rewards and closes when the test says so, and tells
// what was asked of it.
class ScriptedRewardedAd final : public RewardedAd {
public:
    void Load(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override { return state_ == State::Loaded; }
    void Show() override;

    // The asked-for video arrives; false when none was asked for.
    bool FinishLoading();
    // The asked-for video does not come; false when none was asked for.
    bool FailLoading();
    // The player earns the reward of the video on screen; false when none is showing.
    bool Reward();
    // The video on screen is closed; false when none is showing.
    bool Close();

    bool loading() const { return state_ == State::Loading; }
    bool showing() const { return state_ == State::Showing; }
    int loadRequests() const { return loadRequests_; }
    int shows() const { return shows_; }
    const std::string& lastAdUnitId() const { return lastAdUnitId_; }

private:
    enum class State { Idle, Loading, Loaded, Showing };

    State state_ = State::Idle;
    bool rewardedThisVideo_ = false;
    int loadRequests_ = 0;
    int shows_ = 0;
    std::string lastAdUnitId_;
};

} // namespace engine
