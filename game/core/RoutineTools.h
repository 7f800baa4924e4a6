#pragma once

#include "engine/core/Routine.h"

#include <functional>

namespace quorvale {

class RoutineTools {
public:
    // Calls back once per frame with the elapsed fraction, from 0 up to but never reaching 1, and
    // ends once the duration has passed; a duration of 0 or less gives no call. Elapsed time is
    // game time, so it stands still while the game is paused.
    static engine::Routine Progress(float duration, std::function<void(float)> callback);
};

} // namespace quorvale
