/*
 * Queues completion callbacks and runs them when the test completes initialization.
 */
#include "engine/platform/ScriptedAdsService.h"

namespace engine {

void ScriptedAdsService::Initialize(std::function<void()> onComplete) {
    ++initializeCalls_;
    waiting_.push_back(std::move(onComplete));
}

bool ScriptedAdsService::CompleteInitialization() {
    if (waiting_.empty()) {
        return false;
    }
    std::vector<std::function<void()>> callbacks;
    // Emptied before the calls, so a callback that initializes again waits for the next
    // completion.
    callbacks.swap(waiting_);
    for (const auto& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
    return true;
}

} // namespace engine
