#include "engine/app/Backends.h"

#include "engine/core/Log.h"

namespace engine {

bool RenderBackend::SaveScreenshot(const std::string& path) {
    Log::Error("This renderer cannot write screenshots: " + path);
    return false;
}

} // namespace engine
