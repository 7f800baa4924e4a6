#include "engine/platform/ScreenWakeLock.h"

namespace engine {
namespace {

std::unique_ptr<ScreenWakeLock>& Installed() {
    static std::unique_ptr<ScreenWakeLock> lock = std::make_unique<RecordingWakeLock>();
    return lock;
}

} // namespace

ScreenWakeLock& ScreenWakeLock::Current() {
    return *Installed();
}

std::unique_ptr<ScreenWakeLock> ScreenWakeLock::Install(std::unique_ptr<ScreenWakeLock> lock) {
    if (!lock) {
        lock = std::make_unique<RecordingWakeLock>();
    }
    std::swap(Installed(), lock);
    return lock;
}

} // namespace engine
