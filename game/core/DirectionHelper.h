#pragma once

#include "game/core/Direction.h"
#include "game/core/Vec2List.h"

namespace quorvale {

class DirectionHelper {
public:
    // The dominant axis of v; a tie goes to the vertical axis and (0, 0) gives DOWN. Never ZERO.
    static Direction Vec2ToDirection(Vec2 v);
    // A unit vector, or (0, 0) for ZERO.
    static Vec2 DirectionToVec2(Direction direction);
    // (1, 0) turned counter-clockwise by the angle.
    static Vec2 DegreesToVec2(float degrees);
    static float DirectionToDegrees(Direction direction);
    static Direction GetInvertedDirection(Direction direction);
    // Any of the five values, ZERO included, drawn uniformly from the given generator.
    template <class Generator> static Direction RandomDirection(Generator& generator) {
        return static_cast<Direction>(generator.Next(kDirectionCount));
    }
    // The same, from a generator of its own that takes a new seed at its first use in each scene.
    static Direction RandomDirection();
    // Snaps a velocity to one of the four unit directions.
    static Vec2 MovementDirectionVector(Vec2 v);
};

} // namespace quorvale
