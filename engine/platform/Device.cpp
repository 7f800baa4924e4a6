#include "engine/platform/Device.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemShell.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kOrganisation = "Quorvale";
constexpr const char* kAppName = "Quorvale";
// Beside the player's folder, so that a development run never wipes the player's progress.
constexpr const char* kDevelopmentFolder = "debug";

std::string LanguageCode(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') {
            break;
        }
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return code;
}

// The system's place for the files of `app`, which SDL creates when missing.
std::filesystem::path SystemPreferencesDirectory(const char* app, const std::filesystem::path& fallback) {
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
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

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
    if (options.dataDirectory) {
        return Created(*options.dataDirectory);
    }
    if (options.development) {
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
    return LaunchOptions::Current().safeArea;
}

} // namespace engine
