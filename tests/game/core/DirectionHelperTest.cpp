/*
 * Pins how DirectionHelper converts between vectors, angles and the five Direction values, mostly
 * through tables of cases. Angles are in degrees, counter-clockwise from the positive x axis. The
 * random draw takes its numbers from a ScriptedGenerator, so its outcome is fixed.
 */
#include "game/core/DirectionHelper.h"

#include "ScriptedGenerator.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

TEST(DirectionHelper, Vec2ToDirectionPrefersTheVerticalAxisOnTies) {
    struct Case {
        Vec2 v;
        Direction expected;
    };
    // A sideways result needs |x| to be strictly greater than |y|: (-0.6, 0.5) gives LEFT, but
    // (0.5, 0.5) gives UP. On the vertical axis UP needs y above zero, so the zero vector ends as
    // DOWN.
    const Case cases[] = {
        {{0.5f, -0.5f}, Direction::DOWN}, {{-0.6f, 0.5f}, Direction::LEFT}, {{0.5f, 0.5f}, Direction::UP},
        {{-0.5f, 0.5f}, Direction::UP},   {{0.0f, 0.0f}, Direction::DOWN},  {{2.0f, 1.9f}, Direction::RIGHT},
        {{-2.0f, 0.0f}, Direction::LEFT}, {{0.0f, -0.0f}, Direction::DOWN}, {{0.1f, -3.0f}, Direction::DOWN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirectionHelper::Vec2ToDirection(c.v), c.expected) << c.v.x << ", " << c.v.y;
    }
}

TEST(DirectionHelper, DirectionsAsVectorsAnglesAndOpposites) {
    struct Case {
        Direction d;
        Vec2 vector;
        float degrees;
        Direction inverted;
    };
    const Case cases[] = {
        {Direction::UP, {0, 1}, 90.0f, Direction::DOWN},
        {Direction::RIGHT, {1, 0}, 0.0f, Direction::LEFT},
        {Direction::DOWN, {0, -1}, -90.0f, Direction::UP},
        {Direction::LEFT, {-1, 0}, 180.0f, Direction::RIGHT},
        {Direction::ZERO, {0, 0}, 0.0f, Direction::ZERO},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirectionHelper::DirectionToVec2(c.d), c.vector) << ToString(c.d);
        EXPECT_EQ(DirectionHelper::DirectionToDegrees(c.d), c.degrees) << ToString(c.d);
        EXPECT_EQ(DirectionHelper::GetInvertedDirection(c.d), c.inverted) << ToString(c.d);
        // ZERO shares the angle 0 with RIGHT, so turning it back would give (1, 0) and not its own
        // (0, 0).
        if (c.d != Direction::ZERO) {
            // The angle of a direction turns (1, 0) onto the direction's vector.
            const Vec2 turned = DirectionHelper::DegreesToVec2(c.degrees);
            // Sine and cosine of these angles aren't exact in floating point, hence the tolerance.
            EXPECT_NEAR(turned.x, c.vector.x, 1e-6f) << ToString(c.d);
            EXPECT_NEAR(turned.y, c.vector.y, 1e-6f) << ToString(c.d);
        }
    }
}

TEST(DirectionHelper, DegreesTurnCounterClockwise) {
    const Vec2 v = DirectionHelper::DegreesToVec2(30.0f);
    EXPECT_NEAR(v.x, 0.8660254f, 1e-6f);
    EXPECT_NEAR(v.y, 0.5f, 1e-6f);
}

TEST(DirectionHelper, MovementDirectionVectorSnapsToAUnitAxis) {
    EXPECT_EQ(DirectionHelper::MovementDirectionVector({3.0f, -1.0f}), Vec2(1, 0));
    EXPECT_EQ(DirectionHelper::MovementDirectionVector({-0.2f, 0.2f}), Vec2(0, 1));
    // Zero input still yields a unit step, downwards, following the tie rule of Vec2ToDirection.
    EXPECT_EQ(DirectionHelper::MovementDirectionVector({0.0f, 0.0f}), Vec2(0, -1));
}

TEST(DirectionHelper, RandomDirectionDrawsAmongAllFiveIncludingZero) {
    // A draw is the number of the enumerator: 0 is ZERO, 4 is LEFT, 2 is RIGHT.
    testing::ScriptedGenerator generator{{0, 4, 2}};
    EXPECT_EQ(DirectionHelper::RandomDirection(generator), Direction::ZERO);
    EXPECT_EQ(DirectionHelper::RandomDirection(generator), Direction::LEFT);
    EXPECT_EQ(DirectionHelper::RandomDirection(generator), Direction::RIGHT);
    EXPECT_EQ(generator.bounds, (std::vector<int>{5, 5, 5}));
}

} // namespace
} // namespace quorvale
