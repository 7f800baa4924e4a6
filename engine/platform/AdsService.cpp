/*
 * Keeps the process's advertising service in one static slot, filled with the house ads when
 * someone asks before anything was installed.
 */
#include "engine/platform/AdsService.h"

#include "engine/platform/HouseAdsService.h"

namespace engine {
namespace {

std::unique_ptr<AdsService>& Installed() {
    static std::unique_ptr<AdsService> service;
    return service;
}

} // namespace

AdsService& AdsService::Current() {
    if (!Installed()) {
        Installed() = std::make_unique<HouseAdsService>();
    }
    return *Installed();
}

std::unique_ptr<AdsService> AdsService::Install(std::unique_ptr<AdsService> service) {
    // After the swap, `service` holds the previous one, null if the slot was empty.
    std::swap(Installed(), service);
    return service;
}

} // namespace engine
