/*
 * Tells the engine about the machine it runs on: platform, language, folders and safe area; it
 * also opens links. Launch options take precedence where they are given, and otherwise SDL or the
 * browser page is asked. Failed lookups have fallbacks: "en" for the language, and a path at or
 * under the working directory for folders. Folders found through the system are looked up once and
 * kept, while one named in the launch options is consulted on every call.
 */
#include "engine/platform/Device.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemShell.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <optional>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kOrganisation = "Quorvale";
constexpr const char* kAppName = "Quorvale";
// Beside the player's folder, so that a development run never wipes the player's progress.
constexpr const char* kDevelopmentFolder = "debug";

// Cuts a locale down to its lowercase language part: "pt_BR.UTF-8" and "PT-br" both give "pt". A
// locale that is empty or starts with a separator gives an empty string.
std::string LanguageCode(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') {
            break;
        }
        // tolower is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char first.
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return code;
}

// The system's place for the files of `app`, which SDL creates when missing.
std::filesystem::path SystemPreferencesDirectory(const char* app, const std::filesystem::path& fallback) {
    // SDL hands over an allocated string, so it is copied into a path before being freed.
    char* path = SDL_GetPrefPath(kOrganisation, app);
    if (path == nullptr) {
        Log::Warning(std::string("device: the system names no place for the app's files (") + SDL_GetError() +
                     "); using " + fallback.string());
        return fallback;
    }
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

std::filesystem::path Created(const std::filesystem::path& directory) {
    // With an error code the call reports failure instead of throwing, and a directory that
    // already exists is no error. After a failure the path is still returned, so callers get a
    // folder name in either case.
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Log::Warning("device: cannot create " + directory.string() + ": " + error.message());
    }
    return directory;
}

bool IsOpenableUrl(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    // Lowercased before comparing, as schemes ignore case: "HTTPS:" passes, while "file:" and text
    // without a colon are refused.
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

#ifdef __EMSCRIPTEN__
// One of the page's safe-area insets in CSS pixels (0 left, 1 top, 2 right, 3 bottom), or the
// device's pixel ratio (4), read on the page's thread from a hidden element padded by them.
double BrowserSafeAreaValue(int index) {
    // clang-format off
    return MAIN_THREAD_EM_ASM_DOUBLE({
        if ($0 === 4) {
            return window.devicePixelRatio || 1;
        }
        var probe = document.getElementById('quorvale-safe-area');
        if (!probe) {
            // Script cannot read the env() insets directly, so they are applied as padding and
            // read back as computed style. The element is found by its id on later calls and so is
            // made once.
            probe = document.createElement('div');
            probe.id = 'quorvale-safe-area';
            probe.style.cssText = 'position:fixed;top:0;left:0;visibility:hidden;pointer-events:none;' +
                'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) ' +
                'env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
            document.body.appendChild(probe);
        }
        var style = getComputedStyle(probe);
        return parseFloat([style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom][$0]) || 0;
    }, index);
    // clang-format on
}

// Layouts ask every frame; the page is asked a few times a second, enough to follow a turn.
ScreenInsets BrowserSafeArea() {
    using Clock = std::chrono::steady_clock;
    static ScreenInsets known;
    static std::optional<Clock::time_point> askedAt;
    const Clock::time_point now = Clock::now();
    // The first call finds askedAt empty and has to ask. After that, calls at 100 and 200 ms reuse
    // the answer and one at 260 ms asks again.
    if (!askedAt || now - *askedAt >= std::chrono::milliseconds(250)) {
        auto css = [](int index) { return static_cast<float>(BrowserSafeAreaValue(index)); };
        // The indices follow the order of the inset fields, left, top, right, bottom; 4 fetches
        // the pixel ratio.
        known = Device::FromCssPixels({css(0), css(1), css(2), css(3)}, css(4));
        askedAt = now;
    }
    return known;
}
#endif

} // namespace

DevicePlatform Device::platform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") {
        return DevicePlatform::Android;
    }
    if (name == "iOS") {
        return DevicePlatform::IPhone;
    }
    return DevicePlatform::Other;
}

std::string Device::systemLanguage() {
    if (const auto& chosen = LaunchOptions::Current().language) {
        return LanguageCode(*chosen);
    }
    std::string code;
    // SDL lists the locales by preference and ends the list with an entry whose language is null,
    // so testing the first entry also covers an empty list. A single SDL_free releases the whole
    // list.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language != nullptr) {
            code = LanguageCode(locales[0].language);
        }
        SDL_free(locales);
    }
    return code.empty() ? "en" : code;
}

std::string Device::appVersion() {
    return QUORVALE_VERSION;
}

std::filesystem::path Device::dataDirectory() {
    // The lambda runs on the first call only, so a later change of working directory does not move
    // the data folder.
    static const std::filesystem::path directory = [] {
        char* path = SDL_GetBasePath();
        if (path == nullptr) {
            return std::filesystem::current_path();
        }
        std::filesystem::path result(path);
        SDL_free(path);
        return result;
    }();
    return directory;
}

std::filesystem::path Device::persistentDirectory() {
    const LaunchOptions& options = LaunchOptions::Current();
    // A folder named at launch wins over the development folder.
    if (options.dataDirectory) {
        // Made once per folder named: the store asks for it every frame, and whoever writes into
        // it makes the folder again should it have gone since.
        thread_local std::string made;
        // Each thread remembers the last folder it made, so no lock is needed; naming another
        // folder makes that one in turn.
        if (made != *options.dataDirectory) {
            Created(*options.dataDirectory);
            made = *options.dataDirectory;
        }
        return *options.dataDirectory;
    }
    if (options.development) {
        // Wrapped in Created because the fallback under the working directory may not exist yet.
        // The player's fallback below is the working directory itself and needs no such step.
        static const std::filesystem::path developer = Created(SystemPreferencesDirectory(
            kDevelopmentFolder, std::filesystem::current_path() / kDevelopmentFolder));
        return developer;
    }
    static const std::filesystem::path player =
        SystemPreferencesDirectory(kAppName, std::filesystem::current_path());
    return player;
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("device: refusing to open `" + url + "`: only http, https and mailto links are opened");
        return false;
    }
    return SystemShell::Current().OpenUrl(url);
}

ScreenInsets Device::safeAreaInsets() {
    // Insets that are all zero count as not given in a browser, and the page is asked. A single
    // nonzero edge makes the given set apply as a whole, without mixing in the page's values.
    const ScreenInsets& given = LaunchOptions::Current().safeArea;
#ifdef __EMSCRIPTEN__
    if (given == ScreenInsets{}) {
        return BrowserSafeArea();
    }
#endif
    return given;
}

ScreenInsets Device::FromCssPixels(ScreenInsets css, float devicePixelRatio) {
    // A ratio that is zero, negative, infinite or NaN becomes 1, which leaves the insets at their
    // CSS size.
    const float ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0.0f ? devicePixelRatio : 1.0f;
    auto pixels = [ratio](float inset) {
        // At a ratio of 2.5, an inset of 20 becomes 50; negative or non-finite insets become 0, so
        // layouts are never pushed outwards.
        return std::isfinite(inset) && inset > 0.0f ? inset * ratio : 0.0f;
    };
    return {pixels(css.left), pixels(css.top), pixels(css.right), pixels(css.bottom)};
}

} // namespace engine
