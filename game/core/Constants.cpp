/*
 * Picks the store link for a platform; the overload without arguments asks the engine for the
 * current device and forwards to the other.
 */
#include "game/core/Constants.h"

#include "game/core/Logger.h"

namespace quorvale {

std::string_view Constants::GetPlatformSpecificAppUrl() {
    return GetPlatformSpecificAppUrl(engine::Device::platform());
}

std::string_view Constants::GetPlatformSpecificAppUrl(engine::DevicePlatform platform) {
    switch (platform) {
    case engine::DevicePlatform::Android:
        return ANDROID_APP_URL;
    case engine::DevicePlatform::IPhone:
        return IOS_APP_URL;
    case engine::DevicePlatform::Other:
        // Breaking out shares the fallback below with any value outside the enumeration.
        break;
    }
    Logger::LogWarning("Rating dialog: Unsupported platform");
    return ANDROID_APP_URL;
}

} // namespace quorvale
