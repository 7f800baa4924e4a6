/*
 * Keeps the process's one fullscreen request in a shared slot, which holds a recording one at
 * first and again after a null install.
 */
#include "engine/platform/FullscreenRequest.h"

#include "engine/platform/InstalledService.h"

#include <utility>

namespace engine {

FullscreenRequest& FullscreenRequest::Current() {
    return InstalledService<FullscreenRequest, RecordingFullscreenRequest>::Current();
}

std::unique_ptr<FullscreenRequest> FullscreenRequest::Install(std::unique_ptr<FullscreenRequest> request) {
    return InstalledService<FullscreenRequest, RecordingFullscreenRequest>::Install(std::move(request));
}

} // namespace engine
