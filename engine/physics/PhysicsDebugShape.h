#pragma once

#include "engine/core/Math.h"

namespace engine {

// One piece of a collider outline in world units, for the debug draw.
struct PhysicsDebugShape {
    enum class Kind { Segment, Circle };
    Kind kind = Kind::Segment;
    // A segment runs from `from` to `to`; a circle is centred on `from`.
    Vec2 from;
    Vec2 to;
    float radius = 0.0f;
    Color color;

    static constexpr Color kSolidColor{0.35f, 1.0f, 0.45f, 1.0f};
    static constexpr Color kTriggerColor{1.0f, 0.8f, 0.2f, 1.0f};
};

} // namespace engine
