#include "engine/platform/backend_sdl_shell.h"

#include "engine/core/Log.h"

#include <SDL.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#endif

namespace engine {
namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// SDL hands a link to xdg-open in a process of its own and reports success before it knows whether
// that program exists, so without it nothing would open and the game would never know.
bool CanOpenLinks() {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view directory = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (!directory.empty() && access((std::string(directory) + "/xdg-open").c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}
#else
bool CanOpenLinks() {
    return true;
}
#endif

} // namespace

bool SdlShell::OpenUrl(const std::string& url) {
    if (!CanOpenLinks()) {
        Log::Warning("shell: cannot open " + url + ": the system has no program to open links");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("shell: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlShell::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("shell: cannot copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine
