/*
 * Gives access to the process's shell and defines the quiet one that stands in before a backend is
 * installed; the quiet one logs each request and answers false, so callers see it as not done.
 */
#include "engine/platform/SystemShell.h"

#include "engine/core/Log.h"
#include "engine/platform/InstalledService.h"

#include <utility>

namespace engine {

SystemShell& SystemShell::Current() {
    return InstalledService<SystemShell, QuietShell>::Current();
}

std::unique_ptr<SystemShell> SystemShell::Install(std::unique_ptr<SystemShell> shell) {
    return InstalledService<SystemShell, QuietShell>::Install(std::move(shell));
}

bool QuietShell::OpenUrl(const std::string& url) {
    Log::Info("shell: not opening " + url + " in a run without a window");
    return false;
}

bool QuietShell::SetClipboardText(const std::string& text) {
    Log::Info("shell: not copying " + std::to_string(text.size()) + " characters in a run without a window");
    return false;
}

} // namespace engine
