#pragma once

#include "engine/platform/Device.h"

#include <string_view>

namespace quorvale {

class Constants {
public:
    // Sprite pixels per world unit: a 16 x 16 pixel tile covers one cell.
    static constexpr int PIXELS_PER_UNIT = 16;
    static constexpr std::string_view APP_SHARE_URL = "https://quorvale.example.org/get";
    static constexpr std::string_view ANDROID_APP_URL = "https://quorvale.example.org/store/android";
    static constexpr std::string_view IOS_APP_URL = "https://quorvale.example.org/store/ios";

    // The store page of the platform the game runs on.
    static std::string_view GetPlatformSpecificAppUrl();
    // Platforms without a store page of their own get the Android one, with a warning.
    static std::string_view GetPlatformSpecificAppUrl(engine::DevicePlatform platform);
};

} // namespace quorvale
