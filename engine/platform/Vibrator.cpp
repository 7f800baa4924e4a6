/*
 * Hands out and swaps the process's vibrator through InstalledService, naming RecordingVibrator,
 * which reports itself unavailable by default, as the second type.
 */
#include "engine/platform/Vibrator.h"

#include "engine/platform/InstalledService.h"

#include <utility>

namespace engine {

Vibrator& Vibrator::Current() {
    return InstalledService<Vibrator, RecordingVibrator>::Current();
}

std::unique_ptr<Vibrator> Vibrator::Install(std::unique_ptr<Vibrator> vibrator) {
    return InstalledService<Vibrator, RecordingVibrator>::Install(std::move(vibrator));
}

} // namespace engine
