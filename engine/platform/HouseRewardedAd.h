#pragma once

#include "engine/platform/AdsService.h"
#include "engine/platform/HouseAdOverlay.h"
#include "engine/platform/ServiceRoutines.h"

#include <memory>

namespace engine {

// A rewarded "video" of our own, since no ad network is reachable: it loads after a short delay
// and plays a countdown on the overlay; watching it to the end earns the reward. Timed on real
// time, across scene changes.
class HouseRewardedAd final : public RewardedAd {
public:
    static constexpr float kLoadSeconds = 1.5f;
    static constexpr float kVideoSeconds = 6.0f;

    explicit HouseRewardedAd(std::unique_ptr<HouseAdOverlay> overlay);
    ~HouseRewardedAd() override;

    void Load(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override { return state_ == State::Loaded; }
    void Show() override;

private:
    enum class State { Idle, Loading, Loaded, Showing };

    Routine Arrive();
    Routine Play();

    std::unique_ptr<HouseAdOverlay> overlay_;
    ServiceRoutines routines_;
    State state_ = State::Idle;
    bool closeTapped_ = false;
};

} // namespace engine
