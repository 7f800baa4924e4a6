#pragma once

#include "engine/app/LaunchOptions.h"

#include <filesystem>
#include <string>

namespace engine {

enum class DevicePlatform { Android, IPhone, Other };

// What the game may ask about the device it runs on. Desktop counts as Other.
class Device {
public:
    static DevicePlatform platform();
    // The first preferred language of the system as a lower-case two- or three-letter code ("de"),
    // or the one `--lang` gave; "en" when the system names none. Asked afresh at every call.
    static std::string systemLanguage();
    static std::string appVersion();
    // Where the packaged data of the app lies (read-only on a phone).
    static std::filesystem::path dataDirectory();
    // Where the app keeps its own files between runs: `--data-dir`, else the system's place for
    // the app's preferences, or the "debug" folder beside it in a development run. Created when
    // missing.
    static std::filesystem::path persistentDirectory();
    // Opens http, https and mailto links in the system; anything else is refused with a warning.
    // False when refused or when the system could not open it.
    static bool OpenUrl(const std::string& url);
    // The edges of the screen that the interface keeps clear of, in screen pixels: what
    // `--safe-area` gave, else what the platform reports (in the browser, the page's safe-area
    // insets); none on desktop and headless. Cheap enough to ask every frame: a page's insets are
    // read anew a few times a second, so that a layout follows a phone turned over.
    static ScreenInsets safeAreaInsets();
    // The browser's insets, given in CSS pixels, in the canvas's pixels, which are CSS pixels
    // times the device's pixel ratio; anything but a positive number counts as no inset.
    static ScreenInsets FromCssPixels(ScreenInsets css, float devicePixelRatio);
};

} // namespace engine
