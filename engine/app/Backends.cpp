/*
 * Gives renderers a default screenshot refusal and lets a headless run end through a quit event
 * when a stop signal arrives.
 */
#include "engine/app/Backends.h"

#include "engine/app/StopSignals.h"
#include "engine/core/Log.h"

namespace engine {

bool RenderBackend::SaveScreenshot(const std::string& path) {
    Log::Error("This renderer cannot write screenshots: " + path);
    return false;
}

void NullPlatform::PollEvents(std::vector<InputEvent>& out) {
    if (StopSignals::caught() != 0) {
        out.push_back({InputEvent::Type::Quit});
    }
}

} // namespace engine
