/*
 * Reaches the process's one wake lock; both functions must name the same InstalledService types,
 * or they would not share the installed object.
 */
#include "engine/platform/ScreenWakeLock.h"

#include "engine/platform/InstalledService.h"

#include <utility>

namespace engine {

ScreenWakeLock& ScreenWakeLock::Current() {
    return InstalledService<ScreenWakeLock, RecordingWakeLock>::Current();
}

std::unique_ptr<ScreenWakeLock> ScreenWakeLock::Install(std::unique_ptr<ScreenWakeLock> lock) {
    return InstalledService<ScreenWakeLock, RecordingWakeLock>::Install(std::move(lock));
}

} // namespace engine
