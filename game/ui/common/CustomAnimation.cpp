/*
 * Derives the scaled time that the animation curves run on from the engine's frame time.
 */
#include "game/ui/common/CustomAnimation.h"

#include "engine/core/Time.h"

#include <cmath>
#include <numbers>

namespace quorvale {

float CustomAnimation::Now() {
    return static_cast<float>(engine::Time::frameTime());
}

float CustomAnimation::CurveTime() const {
    return (Now() - initialTime) * speed;
}

// One full swing takes 2 pi of curve time: 0 at 0, 0.5 at pi/2, 1 at pi.
float CustomAnimation::Swing(float curveTime) {
    const auto sine = static_cast<float>(std::sin(static_cast<double>(curveTime) - std::numbers::pi / 2.0));
    return (sine + 1.0f) * 0.5f;
}

} // namespace quorvale
