/*
 * Advances one shared clock: frames add scaled, capped time, and fixed steps count their own time
 * under a flag that the getters check.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

void Time::Reset() {
    state() = State{};
}

void Time::BeginFrame(float unscaledFrameSeconds) {
    State& s = state();
    s.unscaledDeltaTime = std::max(0.0f, unscaledFrameSeconds);
    // At scale 2, a frame of 0.25 s gives 0.5, cut to 1/3.
    s.deltaTime = std::min(s.unscaledDeltaTime * s.timeScale, kMaximumDeltaTime);
    s.unscaledTime += s.unscaledDeltaTime;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::BeginFixedStep() {
    State& s = state();
    s.inFixedStep = true;
    s.fixedTime += kFixedDeltaTime;
}

void Time::EndFixedStep() {
    state().inFixedStep = false;
}

} // namespace engine
