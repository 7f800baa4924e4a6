/*
 * Plays a rewarded ad as a state machine that goes from idle through loading and loaded to
 * showing, then back to idle. A step asked for in the wrong state changes no state and raises no
 * event.
 */
#include "engine/platform/ScriptedRewardedAd.h"

#include "engine/core/Log.h"

namespace engine {

void ScriptedRewardedAd::Load(const AdRequest&, const std::string& adUnitId) {
    ++loadRequests_;
    lastAdUnitId_ = adUnitId;
    // A repeated request is still counted and its unit id recorded, but it does not restart a
    // video under way.
    if (state_ == State::Idle) {
        state_ = State::Loading;
    }
}

void ScriptedRewardedAd::Show() {
    if (state_ != State::Loaded) {
        Log::Warning("ads: no video is loaded to show");
        return;
    }
    ++shows_;
    rewardedThisVideo_ = false;
    state_ = State::Showing;
}

bool ScriptedRewardedAd::FinishLoading() {
    if (state_ != State::Loading) {
        return false;
    }
    state_ = State::Loaded;
    return true;
}

bool ScriptedRewardedAd::FailLoading() {
    if (state_ != State::Loading) {
        return false;
    }
    state_ = State::Idle;
    return true;
}

bool ScriptedRewardedAd::Reward() {
    if (state_ != State::Showing) {
        return false;
    }
    rewardedThisVideo_ = true;
    rewarded.Raise(*this, AdReward{"coins", 1});
    return true;
}

bool ScriptedRewardedAd::Close() {
    if (state_ != State::Showing) {
        return false;
    }
    // Idle before the event, so a handler can call Load at once.
    state_ = State::Idle;
    closed.Raise(*this, AdClosedInfo{rewardedThisVideo_});
    return true;
}

} // namespace engine
