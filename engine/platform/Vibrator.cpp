#include "engine/platform/Vibrator.h"

namespace engine {
namespace {

std::unique_ptr<Vibrator>& Installed() {
    static std::unique_ptr<Vibrator> vibrator = std::make_unique<RecordingVibrator>();
    return vibrator;
}

} // namespace

Vibrator& Vibrator::Current() {
    return *Installed();
}

std::unique_ptr<Vibrator> Vibrator::Install(std::unique_ptr<Vibrator> vibrator) {
    if (!vibrator) {
        vibrator = std::make_unique<RecordingVibrator>();
    }
    std::swap(Installed(), vibrator);
    return vibrator;
}

} // namespace engine
