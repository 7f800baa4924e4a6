/*
 * Takes one video at a time from Idle through Loading, Loaded and Showing back to Idle. Load and
 * Show check the state, advance it and start a routine; Arrive ends the loading, and Play drives
 * the overlay each frame and raises the events.
 */
#include "engine/platform/HouseRewardedAd.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

HouseRewardedAd::HouseRewardedAd(std::unique_ptr<HouseAdOverlay> overlay)
    : overlay_(overlay ? std::move(overlay) : std::make_unique<NullAdOverlay>()), routines_(this) {}

HouseRewardedAd::~HouseRewardedAd() {
    // Stopped first, so that no routine resumes on a dying object. Play then never reaches its own
    // Close, hence the one below.
    routines_.StopAll();
    if (state_ == State::Showing) {
        overlay_->Close();
    }
}

void HouseRewardedAd::Load(const AdRequest&, const std::string&) {
    if (state_ != State::Idle) {
        return;
    }
    state_ = State::Loading;
    if (!routines_.Start(Arrive())) {
        state_ = State::Idle;
    }
}

void HouseRewardedAd::Show() {
    if (state_ != State::Loaded) {
        Log::Warning("ads: no video is loaded to show");
        return;
    }
    state_ = State::Showing;
    closeTapped_ = false;
    if (!routines_.Start(Play())) {
        // The video was not played, so it stays available for another Show.
        state_ = State::Loaded;
    }
}

Routine HouseRewardedAd::Arrive() {
    co_await WaitReal(kLoadSeconds);
    state_ = State::Loaded;
}

Routine HouseRewardedAd::Play() {
    // The tap only sets a flag, so the overlay is not closed from inside its own callback.
    overlay_->Open([this] { closeTapped_ = true; });
    float watched = 0.0f;
    bool earned = false;
    while (true) {
        const float left = std::max(0.0f, kVideoSeconds - watched);
        overlay_->Show(watched, left);
        // `earned` limits the reward to one while the video stays open at 0. This test precedes
        // the close check because NullAdOverlay taps within Show at 0, and the reward must still
        // come first.
        if (left <= 0.0f && !earned) {
            earned = true;
            rewarded.Raise(*this, AdReward{"coins", 1});
        }
        if (closeTapped_) {
            break;
        }
        co_await NextFrame();
        // Unscaled time keeps the countdown running while the game's time is slowed or paused.
        watched += Time::unscaledDeltaTime();
    }
    overlay_->Close();
    // Idle before the event, so that its handlers may load the next video at once.
    state_ = State::Idle;
    closed.Raise(*this, AdClosedInfo{earned});
}

} // namespace engine
