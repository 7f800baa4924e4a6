/*
 * Runs a timed callback as a coroutine that resumes each frame.
 */
#include "game/core/RoutineTools.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace quorvale {

engine::Routine RoutineTools::Progress(float duration, std::function<void(float)> callback) {
    const float divisor = std::max(duration, 0.0001f);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // With duration 1 and frames of 0.4, this passes 0, 0.4 and 0.8.
        callback(elapsed / divisor);
        elapsed += engine::Time::deltaTime();
        co_await engine::EndOfFrame();
    }
}

} // namespace quorvale
