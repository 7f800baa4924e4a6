#include "engine/platform/FullscreenRequest.h"

namespace engine {
namespace {

std::unique_ptr<FullscreenRequest>& Installed() {
    static std::unique_ptr<FullscreenRequest> request = std::make_unique<RecordingFullscreenRequest>();
    return request;
}

} // namespace

FullscreenRequest& FullscreenRequest::Current() {
    return *Installed();
}

std::unique_ptr<FullscreenRequest> FullscreenRequest::Install(std::unique_ptr<FullscreenRequest> request) {
    if (!request) {
        request = std::make_unique<RecordingFullscreenRequest>();
    }
    std::swap(Installed(), request);
    return request;
}

} // namespace engine
