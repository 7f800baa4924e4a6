/*
 * Converts between directions, vectors and angles, with y pointing up and angles counter-clockwise
 * from RIGHT.
 */
#include "game/core/DirectionHelper.h"

#include "engine/core/Random.h"
#include "game/core/ImpossibleException.h"

#include <cmath>

namespace quorvale {

Direction DirectionHelper::Vec2ToDirection(Vec2 v) {
    // For (3, -3) the sizes tie, so the vertical branch runs and the negative y gives DOWN.
    if (std::fabs(v.y) >= std::fabs(v.x)) {
        return v.y > 0.0f ? Direction::UP : Direction::DOWN;
    }
    return v.x > 0.0f ? Direction::RIGHT : Direction::LEFT;
}

Vec2 DirectionHelper::DirectionToVec2(Direction direction) {
    switch (direction) {
    case Direction::UP:
        return {0.0f, 1.0f};
    case Direction::RIGHT:
        return {1.0f, 0.0f};
    case Direction::DOWN:
        return {0.0f, -1.0f};
    case Direction::LEFT:
        return {-1.0f, 0.0f};
    case Direction::ZERO:
        return {0.0f, 0.0f};
    }
    // Reached only by a value outside the enumeration; without a default label, compilers can warn
    // about a direction that lacks a case.
    throw ImpossibleException();
}

Vec2 DirectionHelper::DegreesToVec2(float degrees) {
    // std::cos and std::sin take radians.
    const float radians = degrees * engine::kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}

float DirectionHelper::DirectionToDegrees(Direction direction) {
    switch (direction) {
    case Direction::UP:
        return 90.0f;
    case Direction::RIGHT:
        return 0.0f;
    case Direction::DOWN:
        return -90.0f;
    case Direction::LEFT:
        return 180.0f;
    case Direction::ZERO:
        // ZERO shares its angle with RIGHT, so the angle alone cannot tell them apart.
        return 0.0f;
    }
    throw ImpossibleException();
}

Direction DirectionHelper::GetInvertedDirection(Direction direction) {
    switch (direction) {
    case Direction::UP:
        return Direction::DOWN;
    case Direction::RIGHT:
        return Direction::LEFT;
    case Direction::DOWN:
        return Direction::UP;
    case Direction::LEFT:
        return Direction::RIGHT;
    case Direction::ZERO:
        return Direction::ZERO;
    }
    throw ImpossibleException();
}

Direction DirectionHelper::RandomDirection() {
    // Created at the first call and kept for all later ones, so successive draws continue one
    // sequence within a scene.
    static engine::SceneRandom generator;
    return RandomDirection(generator.get());
}

// A zero velocity gives (0, -1), not (0, 0), so callers must handle standing still themselves.
Vec2 DirectionHelper::MovementDirectionVector(Vec2 v) {
    return DirectionToVec2(Vec2ToDirection(v));
}

} // namespace quorvale
