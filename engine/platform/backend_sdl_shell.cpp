/*
 * Hands links and clipboard text to SDL and turns a nonzero result into a logged warning and
 * false.
 */
#include "engine/platform/backend_sdl_shell.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

bool SdlShell::OpenUrl(const std::string& url) {
    // Zero means the request was handed over, not that the page opened.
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
