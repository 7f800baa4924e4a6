/*
 * Checks how a Rigidbody2D moves, stops and reports contacts, judged by positions, velocities,
 * transforms and the event log after a known number of frames. Every test builds its own
 * PhysicsScene, so neither the world nor the log carries over. Walker asks for a fixed move in
 * each fixed step, and the PhysicsRecorder on the scene's objects writes their contacts into one
 * log. Expected stops come from geometry: the near face of the wall minus half the body's width.
 */
#include "PhysicsTestScene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <box2d/b2_body.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {

using testing::Count;
using testing::PhysicsScene;
using testing::Walker;

// The force grows with the mass, so the expected velocity is the same for all three: 30 * mass *
// 0.02 / mass = 0.6 across and -0.2 in y. The velocity is cleared after the first step, so what
// the second one leaves comes from the force alone.
TEST(Rigidbody2D, ForceActsForOneStepAsForceOverMassTimesStep) {
    for (float mass : {1.0f, 100.0f, 0.25f}) {
        SCOPED_TRACE(mass);
        PhysicsScene s;
        Rigidbody2D& body = s.Body("box", {0.0f, 0.0f}, mass);
        s.Step(1);
        body.SetVelocity({});
        Vec2 force{30.0f * mass, -10.0f * mass};
        body.AddForce(force);
        s.Step(1);
        Vec2 expected = force * (Time::kFixedDeltaTime / mass);
        EXPECT_NEAR(body.velocity().x, expected.x, 1e-5f);
        EXPECT_NEAR(body.velocity().y, expected.y, 1e-5f);
        // A force that kept acting would bring x to 2.4 after these three steps instead of leaving
        // it at 0.6.
        s.Step(3);
        EXPECT_NEAR(body.velocity().x, expected.x, 1e-5f) << "no force after its step";
    }
}

// An infinite force over a finite mass, even the largest float, is still infinite and would spoil
// the velocity and then the position. Two steps are run so that a force merely put off by one step
// would show as well.
TEST(Rigidbody2D, OverflowedForceIsIgnoredWithAWarning) {
    PhysicsScene s;
    Rigidbody2D& body = s.Body("stone", {0.0f, 0.0f}, std::numeric_limits<float>::max());
    LogCapture capture;
    body.AddForce({std::numeric_limits<float>::infinity(), 0.0f});
    s.Step(2);
    EXPECT_EQ(body.velocity(), Vec2{});
    EXPECT_EQ(body.position(), Vec2{});
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "force"));
}

// The wall's near face is at 3.0 - 0.5 = 2.5 and the hero reaches half a unit from its centre, so
// the centre may come to 2.0. A hundred moves of 0.1 ask for 10 units, so the hero presses on the
// wall for most of the run; checking after every step also catches a brief overlap.
TEST(Rigidbody2D, WallBlocksABodyMovedIntoIt) {
    PhysicsScene s;
    s.Wall("wall", {3.0f, 0.0f}, {1.0f, 4.0f});
    Rigidbody2D& hero = s.Body("hero", {0.0f, 0.0f});
    hero.gameObject().AddComponent<Walker>(Vec2{0.1f, 0.0f});
    for (int i = 0; i < 100; ++i) {
        s.Step(1);
        ASSERT_LE(hero.position().x, 2.0f) << "step " << i;
        ASSERT_EQ(hero.velocity(), Vec2{}) << "the move leaves the velocity as it was";
    }
    EXPECT_GT(hero.position().x, 1.9f) << "stopped at the wall, not before it";
    EXPECT_EQ(hero.transform().position().x, hero.position().x);
}

// Pushed mostly into a wall with a little sideways: friction eats a slide smaller than its share of
// the push, and without friction on either side the body slides at the full sideways rate.
TEST(Rigidbody2D, FrictionDecidesWhetherAPushIntoAWallSlidesAlongIt) {
    struct Case {
        float bodyFriction;
        float wallFriction;
        float slidePerStep;
    };
    for (Case c :
         {Case{Collider2D::kDefaultFriction, Collider2D::kDefaultFriction, 0.0f},
          Case{0.0f, Collider2D::kDefaultFriction, 0.03f}, Case{Collider2D::kDefaultFriction, 0.0f, 0.03f}}) {
        SCOPED_TRACE(::testing::Message() << c.bodyFriction << " against " << c.wallFriction);
        PhysicsScene s;
        // The near face is at 1.5, so the hero is held at x = 1.0 and, starting at 0.9, meets the
        // tree with its first move. The tree is 40 high, so a slide of 0.03 a step stays far from
        // its ends.
        s.Wall("tree", {2.0f, 0.0f}, {1.0f, 40.0f}).SetFriction(c.wallFriction);
        Rigidbody2D& hero = s.Body("hero", {0.9f, 0.0f});
        hero.gameObject().GetComponent<BoxCollider2D>()->SetFriction(c.bodyFriction);
        hero.gameObject().AddComponent<Walker>(Vec2{0.1f, 0.03f});
        s.Step(5);
        // Measuring starts after five steps, when the hero already leans on the tree. Ten more
        // steps then give a slide of 10 * 0.03 = 0.3, or none when both sides have the default
        // friction.
        const float before = hero.position().y;
        s.Step(10);
        EXPECT_NEAR(hero.position().y - before, 10 * c.slidePerStep, 0.01f);
        EXPECT_NEAR(hero.position().x, 1.0f, 0.03f) << "held at the wall all along";
    }
}

// Fast enough to jump a thin wall in one step, a small body must still be stopped by it.
TEST(Rigidbody2D, ThinWallStopsBodiesWhateverTheirSpeed) {
    for (float perStep : {0.01f, 0.3f, 1.5f}) {
        SCOPED_TRACE(perStep);
        PhysicsScene s;
        // The near face is at 3.0 - 0.025 = 2.975 and the scaled shard reaches 0.1 from its
        // centre, so it should rest near 2.875, inside the two bounds below.
        s.Wall("pane", {3.0f, 0.0f}, {0.05f, 4.0f});
        Rigidbody2D& shard = s.Body("shard", {0.0f, 0.0f});
        shard.transform().SetLocalScale({0.2f, 0.2f, 1.0f});
        shard.gameObject().AddComponent<Walker>(Vec2{perStep, 0.0f});
        // The step count lets every speed ask for more than the way to the pane: at 1.5 a step it
        // is 2 + 5 = 7 steps, or 10.5 units.
        s.Step(static_cast<int>(4.0f / perStep) + 5);
        EXPECT_LT(shard.position().x, 2.98f);
        EXPECT_GT(shard.position().x, 2.8f) << "reached the wall";
        EXPECT_GE(Count(s.log, "shard:enter:pane"), 1);
    }
}

// A crowd goes without continuous collision; at a walk it must meet walls as it did with it.
TEST(Rigidbody2D, WalkingBodyWithoutContinuousCollisionMeetsWallsAsWithIt) {
    for (float perStep : {0.014f, 0.05f}) {
        SCOPED_TRACE(perStep);
        std::vector<Vec2> stops;
        std::vector<size_t> entersAt;
        // The order matters: index 0 holds the run with continuous collision, which is the measure
        // for the run at index 1.
        for (bool continuous : {true, false}) {
            PhysicsScene s;
            s.Wall("tree", {2.0f, 0.0f}, {1.0f, 1.0f});
            Rigidbody2D& walker = s.Body("walker", {0.0f, 0.2f});
            walker.transform().SetLocalScale({0.77f, 0.65f, 1.0f});
            walker.SetContinuousCollision(continuous);
            walker.gameObject().AddComponent<Walker>(Vec2{perStep, 0.0f});
            s.Step(static_cast<int>(2.0f / perStep) + 20);
            stops.push_back(walker.position());
            entersAt.push_back(static_cast<size_t>(
                std::find(s.log.begin(), s.log.end(), "walker:enter:tree") - s.log.begin()));
        }
        // The near face of the tree at 1.5 less half the scaled width, 0.77 / 2 = 0.385, gives a
        // stop at 1.115.
        EXPECT_NEAR(stops[0].x, 2.0f - 0.5f - 0.385f, 0.02f);
        EXPECT_NEAR(stops[1].x, stops[0].x, 0.01f);
        EXPECT_NEAR(stops[1].y, stops[0].y, 0.001f);
        EXPECT_EQ(entersAt[1], entersAt[0]) << "the contact begins at the same step";
    }
}

#ifdef B2_BODY_SET_CONTINUOUS
// The counterpart of the thin wall test: pane, shard and the step of 1.5 are the same, and just
// the continuous collision is switched off.
TEST(Rigidbody2D, FastBodyWithoutContinuousCollisionPassesAThinWall) {
    PhysicsScene s;
    s.Wall("pane", {3.0f, 0.0f}, {0.05f, 4.0f});
    Rigidbody2D& shard = s.Body("shard", {0.0f, 0.0f});
    shard.transform().SetLocalScale({0.2f, 0.2f, 1.0f});
    shard.SetContinuousCollision(false);
    shard.gameObject().AddComponent<Walker>(Vec2{1.5f, 0.0f});
    s.Step(4);
    EXPECT_GT(shard.position().x, 3.0f);
}
#endif

TEST(Rigidbody2D, SwitchedToStaticStopsAndIsNoLongerPushed) {
    PhysicsScene s;
    Rigidbody2D& bomb = s.Body("bomb", {1.5f, 0.0f});
    Rigidbody2D& hero = s.Body("hero", {0.0f, 0.0f});
    hero.gameObject().AddComponent<Walker>(Vec2{0.05f, 0.0f});
    // The unit boxes start 0.5 apart, which takes ten moves of 0.05 to close, so after 15 steps
    // the hero is already pushing the bomb.
    s.Step(15);
    ASSERT_EQ(Count(s.log, "bomb:enter:hero"), 1);
    bomb.SetBodyType(RigidbodyType2D::Static);
    Vec2 frozenAt = bomb.position();
    s.log.clear();
    s.Step(20);
    EXPECT_EQ(bomb.position(), frozenAt);
    EXPECT_EQ(bomb.velocity(), Vec2{});
    EXPECT_EQ(Count(s.log, "bomb:stay:hero"), 20) << "the contact goes on without exit and enter";
    // Both objects record, so 20 stays for each make 40 entries. With the bomb's 20 counted above,
    // the total leaves no room for a stray exit or enter beside the hero's own stays.
    EXPECT_EQ(s.log.size(), 40u);
}

// A monster goes without continuous collision and turns static when it dies; what presses on it
// must not part from it for a step.
TEST(Rigidbody2D, SwitchedToStaticWithoutContinuousCollisionKeepsItsContacts) {
    PhysicsScene s;
    Rigidbody2D& monster = s.Body("monster", {1.5f, 0.0f});
    monster.SetContinuousCollision(false);
    Rigidbody2D& hero = s.Body("hero", {0.0f, 0.0f});
    hero.gameObject().AddComponent<Walker>(Vec2{0.05f, 0.0f});
    s.Step(15);
    ASSERT_EQ(Count(s.log, "monster:enter:hero"), 1);
    monster.SetBodyType(RigidbodyType2D::Static);
    s.log.clear();
    s.Step(20);
    EXPECT_EQ(Count(s.log, "monster:stay:hero"), 20) << "the contact goes on without exit and enter";
    EXPECT_EQ(s.log.size(), 40u);
}

TEST(Rigidbody2D, InterpolatedBodyShowsTheBlendOfTheLastTwoSteps) {
    // Two frames per fixed step.
    PhysicsScene s(0.01f);
    Rigidbody2D& smooth = s.Body("smooth", {0.0f, 0.0f});
    smooth.SetInterpolation(true);
    Rigidbody2D& plain = s.Body("plain", {0.0f, 5.0f});
    for (Rigidbody2D* body : {&smooth, &plain}) {
        body->SetVelocity({1.0f, 0.0f});
    }
    // Four frames are two fixed steps, so the body is at 2 * 0.02 = 0.04 while the blended
    // transform still shows 0.02. One more frame lies halfway to the next step and shows 0.03; the
    // plain body's transform shows 0.04 without delay.
    s.Step(4);
    ASSERT_NEAR(smooth.position().x, 0.04f, 1e-5f);
    EXPECT_NEAR(smooth.transform().position().x, 0.02f, 1e-4f) << "right at a step: the previous pose";
    s.Step(1);
    EXPECT_NEAR(smooth.transform().position().x, 0.03f, 1e-4f) << "halfway between the steps";
    EXPECT_NEAR(plain.transform().position().x, 0.04f, 1e-5f);
}

TEST(Rigidbody2D, MovingTheTransformByHandTeleportsAnInterpolatedBody) {
    PhysicsScene s(0.01f);
    Rigidbody2D& body = s.Body("hero", {0.0f, 0.0f});
    body.SetInterpolation(true);
    body.SetVelocity({1.0f, 0.0f});
    s.Step(4);
    body.transform().SetPosition(Vec2{-3.0f, 2.0f});
    // A frame without a fixed step: only the blend could have undone the teleport.
    s.Step(1);
    EXPECT_EQ(body.transform().position().xy(), (Vec2{-3.0f, 2.0f})) << "no blend from the old place";
    EXPECT_EQ(body.position(), (Vec2{-3.0f, 2.0f}));
    // These two frames hold one fixed step, which adds 0.02 to -3.0: the teleport moves the body
    // but keeps its velocity.
    s.Step(2);
    EXPECT_NEAR(body.position().x, -2.98f, 1e-4f) << "it goes on from there";
    EXPECT_NEAR(body.transform().position().y, 2.0f, 1e-5f);
}

// The arrow is put together by hand because PhysicsScene::Body freezes the rotation. It is turned
// before the body is added, so the body has to take its angle from the transform, and the step
// must not write a zero angle back.
TEST(Rigidbody2D, RotatedBodyTurnsItsTransform) {
    PhysicsScene s;
    GameObject& arrow = s.Object("arrow", {0.0f, 0.0f});
    arrow.transform().SetRotation(90.0f);
    auto& body = arrow.AddComponent<Rigidbody2D>();
    arrow.AddComponent<BoxCollider2D>().SetSize({1.0f, 0.2f});
    s.Step(1);
    EXPECT_NEAR(body.rotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(arrow.transform().rotation(), 90.0f, 1e-3f);
}

} // namespace
} // namespace engine
