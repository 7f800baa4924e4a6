/*
 * Reports readiness through a routine that waits before calling back: the full delay at first, a
 * single frame once the service is ready.
 */
#include "engine/platform/HouseAdsService.h"

namespace engine {

HouseAdsService::HouseAdsService(std::unique_ptr<HouseAdOverlay> overlay)
    : ad_(std::move(overlay)), routines_(this) {}

void HouseAdsService::Initialize(std::function<void()> onComplete) {
    routines_.Start(CompleteInitialization(std::move(onComplete)));
}

Routine HouseAdsService::CompleteInitialization(std::function<void()> onComplete) {
    if (initialized_) {
        co_await NextFrame();
    } else {
        // A call made during the delay starts a full delay of its own.
        co_await WaitReal(kInitializationSeconds);
    }
    initialized_ = true;
    if (onComplete) {
        onComplete();
    }
}

} // namespace engine
