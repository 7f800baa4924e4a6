/*
 * Steps small scenes and checks which collision and trigger events the objects hear, how often and
 * in what order. Log entries read receiver, event, other side, so one contact normally leaves two
 * entries. Many tests first walk a body into a wall or zone, clear the log, change one thing and
 * step again, so that what is left in the log comes from that change. Step counts frames, and a
 * frame can hold several physics steps. Distances and speeds are chosen so that the meeting falls
 * well inside the steps given.
 */
#include "PhysicsTestScene.h"

#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace engine {
namespace {

using testing::Count;
using testing::EventLog;
using testing::PhysicsRecorder;
using testing::PhysicsScene;
using testing::Walker;

TEST(PhysicsEvents, StayIsReportedOncePerStepWhateverTheFrameLength) {
    for (int stepsPerFrame : {1, 3}) {
        SCOPED_TRACE(stepsPerFrame);
        PhysicsScene s(0.02f * static_cast<float>(stepsPerFrame));
        s.Wall("wall", {1.5f, 0.0f}, {1.0f, 4.0f});
        s.Body("hero", {0.0f, 0.0f}).gameObject().AddComponent<Walker>(Vec2{0.05f, 0.0f});
        // The division drops the remainder: 20 frames of one step, or 6 frames of three, which is
        // 18 steps. Both are enough to cross the gap of about 0.5 at 0.05 per step.
        s.Step(20 / stepsPerFrame);
        ASSERT_EQ(Count(s.log, "hero:enter:wall"), 1);
        s.log.clear();
        s.Step(2);
        // Two frames of three steps give 6 stays for each side and 12 entries in all; with one
        // step per frame it is 2 and 4.
        EXPECT_EQ(Count(s.log, "hero:stay:wall"), 2 * stepsPerFrame);
        EXPECT_EQ(Count(s.log, "wall:stay:hero"), 2 * stepsPerFrame);
        EXPECT_EQ(s.log.size(), static_cast<size_t>(4 * stepsPerFrame)) << "no enter or exit while pressed";
    }
}

TEST(PhysicsEvents, AListenerAddedOrRemovedDuringAContactHearsFromTheNextStep) {
    PhysicsScene s;
    // Built by hand because an object from s.Wall already carries a recorder, and this wall must
    // start without a listener.
    GameObject& wall = s.scene().CreateGameObject("wall");
    wall.transform().SetPosition(Vec2{1.5f, 0.0f});
    wall.AddComponent<BoxCollider2D>().SetSize({1.0f, 4.0f});
    s.Body("hero", {0.0f, 0.0f}).gameObject().AddComponent<Walker>(Vec2{0.05f, 0.0f});
    s.Step(20);
    ASSERT_EQ(Count(s.log, "hero:enter:wall"), 1);
    EXPECT_EQ(Count(s.log, "wall:stay:hero"), 0) << "nothing on the wall listens yet";
    s.log.clear();
    // The contact is already under way, so the newcomer is expected to hear stays from the next
    // step on.
    PhysicsRecorder& listener = wall.AddComponent<PhysicsRecorder>(&s.log);
    s.Step(2);
    EXPECT_EQ(Count(s.log, "wall:stay:hero"), 2);
    // Destroy is deferred, so the single step below lets the removal take effect before the log is
    // cleared and the silence is measured.
    s.scene().Destroy(listener);
    s.Step(1);
    s.log.clear();
    s.Step(2);
    EXPECT_EQ(Count(s.log, "wall:stay:hero"), 0);
    EXPECT_EQ(Count(s.log, "hero:stay:wall"), 2);
}

// A crowd that crosses itself: pairs meet, press and part every few steps.
TEST(PhysicsEvents, ACrowdsEventsComeInPairOrderAndEachPairMeetsBeforeItStaysOrParts) {
    struct Heard {
        int step;
        char what;
        uint64_t pair;
    };
    struct Listener : Component {
        std::vector<Heard>* heard;
        const int* step;
        Listener(std::vector<Heard>* h, const int* s) : heard(h), step(s) {}
        void Note(char what, const Collision2D& c) {
            // In a record, otherCollider is the receiver's own collider and collider is the one it
            // met.
            const uint64_t own = c.otherCollider->id();
            const uint64_t other = c.collider->id();
            // Only the lower side, so that each event counts once.
            if (own < other) {
                // The lower id fills the upper 32 bits, so comparing two keys compares the lower
                // ids first and then the higher ones: (3, 9) comes before (4, 5). This needs ids
                // that fit in 32 bits.
                heard->push_back({*step, what, (own << 32) | other});
            }
        }
        void OnCollisionEnter(const Collision2D& c) override { Note('e', c); }
        void OnCollisionStay(const Collision2D& c) override { Note('s', c); }
        void OnCollisionExit(const Collision2D& c) override { Note('x', c); }
    };
    PhysicsScene s;
    std::vector<Heard> heard;
    // Declared outside the loop because the listeners hold its address and stamp each event with
    // its current value.
    int step = 0;
    constexpr int kBodies = 16;
    for (int i = 0; i < kBodies; ++i) {
        // Sixteen bodies stand 22.5 degrees apart on a circle of radius 4.
        const float angle = 6.2831853f * static_cast<float>(i) / kBodies;
        const Vec2 from{4.0f * std::cos(angle), 4.0f * std::sin(angle)};
        GameObject& body = s.Body("b" + std::to_string(i), from).gameObject();
        // Each body heads for the centre at about 0.048 per step, so it needs some 83 of the 400
        // steps to get there. The upward part differs by i % 3, which keeps the paths from all
        // crossing in one point.
        body.AddComponent<Walker>(Vec2{-from.x, -from.y + 0.3f * static_cast<float>(i % 3)} * 0.012f);
        body.AddComponent<Listener>(&heard, &step);
    }
    for (step = 0; step < 400; ++step) {
        s.Step(1);
    }
    std::map<uint64_t, char> last;
    size_t parted = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        const Heard& h = heard[i];
        if (i > 0 && heard[i - 1].step == h.step) {
            // Strictly rising keys within a step also rule out two events for one pair in the same
            // step, whatever their kinds.
            ASSERT_LT(heard[i - 1].pair, h.pair) << "step " << h.step;
        }
        // A pair not heard of yet counts as parted, so its first event has to be an enter.
        const char before = last.contains(h.pair) ? last[h.pair] : 'x';
        if (h.what == 'e') {
            ASSERT_EQ(before, 'x') << "step " << h.step << ": met again without parting";
        } else {
            ASSERT_NE(before, 'x') << "step " << h.step << ": " << h.what << " before meeting";
        }
        parted += h.what == 'x' ? 1 : 0;
        last[h.pair] = h.what;
    }
    EXPECT_GT(parted, 10u) << "the crowd must part pairs, or the order of exits is not seen";
    EXPECT_GT(heard.size(), 1000u);
}

TEST(PhysicsEvents, CollisionRecordNamesBothSidesAndPointsTheNormalAtTheReceiver) {
    PhysicsScene s;
    BoxCollider2D& wall = s.Wall("wall", {1.5f, 0.0f}, {1.0f, 4.0f});
    Rigidbody2D& hero = s.Body("hero", {0.0f, 0.0f});
    hero.gameObject().AddComponent<Walker>(Vec2{0.05f, 0.0f});
    s.Step(20);
    const auto& heroSide = hero.gameObject().GetComponent<PhysicsRecorder>()->collisions;
    const auto& wallSide = wall.gameObject().GetComponent<PhysicsRecorder>()->collisions;
    // The contact lasts for about half of the 20 steps, yet one record is expected on each side,
    // so stays must not add to the list.
    ASSERT_EQ(heroSide.size(), 1u);
    ASSERT_EQ(wallSide.size(), 1u);
    const Collision2D& seenByHero = heroSide[0];
    EXPECT_EQ(seenByHero.collider, &wall);
    EXPECT_EQ(seenByHero.otherCollider, hero.gameObject().GetComponent<BoxCollider2D>());
    EXPECT_EQ(seenByHero.rigidbody, nullptr) << "the wall is static";
    EXPECT_EQ(seenByHero.otherRigidbody, &hero);
    EXPECT_NEAR(seenByHero.normal.x, -1.0f, 1e-4f) << "the hero is pushed back, away from the wall";
    EXPECT_NEAR(seenByHero.normal.y, 0.0f, 1e-4f);
    // Two flat box faces meet along an edge, which gives two contact points. The wall's near face
    // lies at 1.5 - 0.5 = 1.0.
    ASSERT_EQ(seenByHero.contactCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(seenByHero.contacts[static_cast<size_t>(i)].point.x, 1.0f, 0.05f) << "on the wall's face";
    }
    EXPECT_NEAR(wallSide[0].normal.x, 1.0f, 1e-4f);
    EXPECT_EQ(wallSide[0].collider, seenByHero.otherCollider);
    // The record's gameObject() is the other side's object, not the receiver's.
    EXPECT_EQ(&wallSide[0].gameObject(), &hero.gameObject());
}

TEST(PhysicsEvents, IgnoringATouchingPairPartsItAtTheNextStep) {
    PhysicsScene s;
    BoxCollider2D& wall = s.Wall("wall", {1.5f, 0.0f}, {1.0f, 4.0f});
    Rigidbody2D& hero = s.Body("hero", {0.0f, 0.0f});
    hero.gameObject().AddComponent<Walker>(Vec2{0.05f, 0.0f});
    s.Step(20);
    // Closing the gap takes about the first ten steps and the other ten are stays. This proves
    // that the pair is touching when it gets ignored.
    ASSERT_EQ(Count(s.log, "hero:stay:wall"), 10);
    s.log.clear();
    Physics::IgnoreCollision(*hero.gameObject().GetComponent<Collider2D>(), wall);
    // Asked with the two colliders swapped, since ignoring has no direction.
    EXPECT_TRUE(Physics::IsIgnoringCollision(wall, *hero.gameObject().GetComponent<Collider2D>()));
    s.Step(1);
    EXPECT_EQ(s.log, (EventLog{"wall:exit:hero", "hero:exit:wall"})) << "the older collider hears first";
    s.log.clear();
    // Sixty more steps of 0.05 carry the hero about 3 units on from roughly 0.5. It passes through
    // the whole wall on the way, and that must stay silent.
    s.Step(60);
    EXPECT_TRUE(s.log.empty());
    EXPECT_GT(hero.position().x, 3.0f) << "the hero walked through the wall";
}

TEST(PhysicsEvents, IgnoringAlsoSilencesTriggers) {
    PhysicsScene s;
    BoxCollider2D& zone = s.Wall("zone", {0.0f, 0.0f}, {3.0f, 3.0f});
    zone.SetIsTrigger(true);
    Rigidbody2D& hero = s.Body("hero", {0.0f, 0.0f});
    s.Step(1);
    ASSERT_EQ(Count(s.log, "zone:trigger-enter:hero"), 1);
    Physics::IgnoreCollision(zone, *hero.gameObject().GetComponent<Collider2D>());
    s.Step(1);
    EXPECT_EQ(Count(s.log, "zone:trigger-exit:hero"), 1);
    s.log.clear();
    // Changing the size rebuilds the zone's shape while the hero is still inside it, so a lost
    // ignore would show up as a new enter.
    zone.SetSize({4.0f, 4.0f});
    s.Step(3);
    EXPECT_TRUE(s.log.empty()) << "a rebuilt shape keeps ignoring";
}

TEST(PhysicsEvents, TriggerGrownOverABodyReportsOneEnter) {
    struct Growth {
        const char* name;
        bool byScale;
    };
    for (Growth growth : {Growth{"radius", false}, Growth{"scale", true}}) {
        SCOPED_TRACE(growth.name);
        PhysicsScene s;
        GameObject& blast = s.Object("blast", {0.0f, 0.0f});
        auto& circle = blast.AddComponent<CircleCollider2D>();
        circle.SetIsTrigger(true);
        // Both variants reach the same radius at each step, 0.1 * i: one sets it directly, the
        // other scales a radius of 0.1. At i = 40 it is 4, well past the monster at 2.
        circle.SetRadius(growth.byScale ? 0.1f : 0.0f);
        s.Body("monster", {2.0f, 0.0f});
        for (int i = 1; i <= 40; ++i) {
            if (growth.byScale) {
                blast.transform().SetLocalScale({static_cast<float>(i), static_cast<float>(i), 1.0f});
            } else {
                circle.SetRadius(0.1f * static_cast<float>(i));
            }
            s.Step(1);
        }
        // The whole log is compared, so an exit and a second enter caused by one of the 40
        // reshapes would fail the test.
        EXPECT_EQ(s.log, (EventLog{"blast:trigger-enter:monster", "monster:trigger-enter:blast"}));
    }
}

TEST(PhysicsEvents, TriggerEnabledOverABodyReportsEnterAndDisabledReportsExit) {
    PhysicsScene s;
    BoxCollider2D& range = s.Wall("range", {0.0f, 0.0f}, {0.0f, 0.0f});
    range.SetIsTrigger(true);
    range.SetEnabled(false);
    s.Body("monster", {0.5f, 0.0f});
    // Long enough at rest for Box2D to put a body to sleep, where it would miss new overlaps.
    s.Step(60);
    ASSERT_TRUE(s.log.empty());
    for (int swing = 0; swing < 2; ++swing) {
        range.SetEnabled(true);
        // The box now spans x from -1 to 1 and covers the monster at 0.5, which has not moved.
        range.SetSize({2.0f, 1.0f});
        s.Step(3);
        range.SetEnabled(false);
        range.SetSize({0.0f, 0.0f});
        // The steps after switching off let the exit be reported before the next swing begins;
        // otherwise two swings could pass for one.
        s.Step(3);
    }
    EXPECT_EQ(Count(s.log, "range:trigger-enter:monster"), 2);
    EXPECT_EQ(Count(s.log, "range:trigger-exit:monster"), 2);
    EXPECT_EQ(Count(s.log, "monster:trigger-enter:range"), 2);
}

TEST(PhysicsEvents, ReshapingATouchingColliderKeepsTheContact) {
    PhysicsScene s;
    s.Wall("wall", {1.5f, 0.0f}, {1.0f, 4.0f});
    Rigidbody2D& hero = s.Body("hero", {0.0f, 0.0f});
    hero.gameObject().AddComponent<Walker>(Vec2{0.05f, 0.0f});
    auto& box = *hero.gameObject().GetComponent<BoxCollider2D>();
    s.Step(20);
    s.log.clear();
    for (int i = 0; i < 10; ++i) {
        // Height, edge radius and vertical scale change in each round while the width stays at 1,
        // so the face against the wall keeps its place apart from the small edge radius.
        box.SetSize({1.0f, 1.0f + 0.01f * static_cast<float>(i)});
        box.SetEdgeRadius(0.001f * static_cast<float>(i));
        hero.transform().SetLocalScale({1.0f, 1.0f + 0.01f * static_cast<float>(i), 1.0f});
        s.Step(1);
    }
    EXPECT_EQ(Count(s.log, "hero:stay:wall"), 10);
    EXPECT_EQ(s.log.size(), 20u) << "only stays, no exit and enter for a rebuilt shape";
}

// Destroys both objects of the first collision it hears of.
struct Demolisher : Component {
    bool immediate;
    EventLog* log;
    Demolisher(bool i, EventLog* l) : immediate(i), log(l) {}
    void OnCollisionEnter(const Collision2D& c) override {
        // Logged before anything is destroyed, so the test can cut the log at this entry.
        log->push_back("demolish");
        GameObject& other = c.gameObject();
        GameObject& self = gameObject();
        if (immediate) {
            scene().DestroyImmediate(other);
            // The handler's own object goes last: this component dies with it, and nothing of the
            // component is used afterwards.
            scene().DestroyImmediate(self);
        } else {
            scene().Destroy(other);
            scene().Destroy(self);
        }
    }
};

TEST(PhysicsEvents, DestroyingBothObjectsInAHandlerIsSafe) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        // Three steps per frame: a deferred destruction leaves two more steps with both bodies alive.
        PhysicsScene s(0.06f);
        Rigidbody2D& left = s.Body("left", {0.0f, 0.0f});
        left.gameObject().AddComponent<Walker>(Vec2{0.05f, 0.0f});
        left.gameObject().AddComponent<Demolisher>(immediate, &s.log);
        // A second recorder, placed after the demolisher. It would log an enter if components
        // later in the list were still told about the collision once the objects are condemned.
        left.gameObject().AddComponent<PhysicsRecorder>(&s.log);
        Rigidbody2D& right = s.Body("right", {1.5f, 0.0f});
        right.gameObject().AddComponent<Walker>(Vec2{-0.05f, 0.0f});
        // The references left and right dangle once the objects are gone, so only this weak handle
        // may be asked about them after the steps.
        Weak<GameObject> leftAlive(left.gameObject());
        // The bodies close a gap of about 0.5 at 0.1 per step, so they meet early in these 30
        // steps.
        s.Step(10);
        auto demolished = std::find(s.log.begin(), s.log.end(), "demolish");
        ASSERT_NE(demolished, s.log.end());
        EventLog after(demolished + 1, s.log.end());
        // The recorders before the demolisher heard the enter; nothing comes after it.
        EXPECT_TRUE(after.empty()) << after.front();
        EXPECT_FALSE(leftAlive);
        EXPECT_EQ(s.scene().objectCount(), 0u);
        EXPECT_EQ(s.world().colliderCount(), 0u);
        EXPECT_EQ(s.world().bodyCount(), 0u);
    }
}

TEST(PhysicsEvents, ChildColliderMovesWithItsParentsBodyAndReportsToIt) {
    PhysicsScene s;
    BoxCollider2D& zone = s.Wall("zone", {3.0f, 0.0f}, {1.0f, 1.0f});
    zone.SetIsTrigger(true);
    GameObject& hero = s.Object("hero", {0.0f, 0.0f});
    auto& body = hero.AddComponent<Rigidbody2D>();
    body.SetVelocity({1.0f, 0.0f});
    // The sword gets a collider but no body of its own, so its shape has to attach to the hero's
    // body above it.
    GameObject& sword = s.scene().CreateGameObject("sword", &hero.transform());
    sword.transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    sword.AddComponent<PhysicsRecorder>(&s.log);
    auto& blade = sword.AddComponent<BoxCollider2D>();
    blade.SetSize({0.2f, 0.2f});
    s.Step(1);
    EXPECT_EQ(blade.attachedRigidbody(), &body);
    // At 1 unit per second, 41 steps move the blade about 0.8. Its front edge goes from 2.1 to 2.9
    // and so crosses the zone's near edge at 2.5.
    s.Step(40);
    EXPECT_NEAR(sword.transform().position().x, 2.0f + body.position().x, 1e-4f);
    EXPECT_EQ(Count(s.log, "sword:trigger-enter:zone"), 1);
    EXPECT_EQ(Count(s.log, "hero:trigger-enter:zone"), 1) << "the body's object hears its child's shapes";
    EXPECT_EQ(Count(s.log, "zone:trigger-enter:sword"), 1);
}

TEST(PhysicsEvents, DisablingATouchingColliderReportsExitButDestroyingItSendsNothing) {
    PhysicsScene s;
    BoxCollider2D& zone = s.Wall("zone", {0.0f, 0.0f}, {3.0f, 3.0f});
    zone.SetIsTrigger(true);
    Rigidbody2D& a = s.Body("a", {0.5f, 0.0f});
    Rigidbody2D& b = s.Body("b", {-0.5f, 0.5f});
    s.Step(1);
    ASSERT_EQ(Count(s.log, "zone:trigger-enter:a"), 1);
    ASSERT_EQ(Count(s.log, "zone:trigger-enter:b"), 1);
    s.log.clear();
    a.gameObject().GetComponent<Collider2D>()->SetEnabled(false);
    // Removed at once, before the next step could report a parting.
    s.scene().DestroyImmediate(b.gameObject());
    s.Step(2);
    // The exact match also shows that the zone hears nothing about b, which it had been touching.
    EXPECT_EQ(s.log, (EventLog{"zone:trigger-exit:a", "a:trigger-exit:zone"}));
}

TEST(PhysicsEvents, HeaviestBodyIsNotMovedButStillReports) {
    struct Case {
        float mass;
        float maxShift;
        float minShift;
    };
    // Mass 1 must be pushed at least 0.5, mass 100 at most 0.05, and the largest float must not
    // move at all, because its upper limit is exactly 0.
    for (Case c : {Case{1.0f, 10.0f, 0.5f}, Case{100.0f, 0.05f, 0.0f},
                   Case{std::numeric_limits<float>::max(), 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.mass);
        PhysicsScene s;
        Rigidbody2D& heavy = s.Body("heavy", {1.5f, 0.25f}, c.mass);
        heavy.gameObject().AddComponent<Walker>(Vec2{});
        s.Body("hero", {0.0f, 0.0f}).gameObject().AddComponent<Walker>(Vec2{0.05f, 0.0f});
        // The hero meets the heavy body after about ten steps and pushes against it for the
        // remaining forty.
        s.Step(50);
        float shift = Vec2::Distance(heavy.position(), {1.5f, 0.25f});
        EXPECT_LE(shift, c.maxShift);
        EXPECT_GE(shift, c.minShift);
        EXPECT_EQ(Count(s.log, "heavy:enter:hero"), 1);
        EXPECT_EQ(Count(s.log, "hero:enter:heavy"), 1);
    }
}

TEST(PhysicsEvents, TwoHeaviestBodiesMeetingStayFinite) {
    PhysicsScene s;
    // Two such masses add up to infinity in a float, so arithmetic that sums them could spread
    // values that are not finite into positions and velocities.
    constexpr float kHeaviest = std::numeric_limits<float>::max();
    Rigidbody2D& a = s.Body("a", {0.0f, 0.0f}, kHeaviest);
    Rigidbody2D& b = s.Body("b", {1.5f, 0.3f}, kHeaviest);
    // The bodies approach at 40 units per second together, or 0.8 per step, which is more than the
    // gap between them, so they collide almost at once.
    a.SetVelocity({20.0f, 0.0f});
    b.SetVelocity({-20.0f, 0.0f});
    s.Step(10);
    for (Rigidbody2D* body : {&a, &b}) {
        EXPECT_TRUE(std::isfinite(body->position().x) && std::isfinite(body->position().y));
        EXPECT_TRUE(std::isfinite(body->velocity().x) && std::isfinite(body->velocity().y));
    }
    EXPECT_EQ(Count(s.log, "a:enter:b"), 1);
}

} // namespace
} // namespace engine
