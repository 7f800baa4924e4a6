/*
 * Keeps one process-wide shell that can be swapped, starting with a quiet one that only logs and
 * reports false.
 */
#include "engine/platform/SystemShell.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Never holds null, as Install turns null into a quiet shell; Current relies on that.
std::unique_ptr<SystemShell>& Installed() {
    static std::unique_ptr<SystemShell> shell = std::make_unique<QuietShell>();
    return shell;
}

} // namespace

SystemShell& SystemShell::Current() {
    return *Installed();
}

std::unique_ptr<SystemShell> SystemShell::Install(std::unique_ptr<SystemShell> shell) {
    if (!shell) {
        shell = std::make_unique<QuietShell>();
    }
    // Afterwards the parameter holds the old shell, which the caller now owns.
    std::swap(Installed(), shell);
    return shell;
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
