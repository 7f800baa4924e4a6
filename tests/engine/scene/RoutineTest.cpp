/*
 * Pins down in which frame, and where within it, a coroutine resumes, and the order of the phases
 * of a frame. Routines are started on a component that owns them, the app is stepped by a fixed
 * frame time, and the expected counts follow from the number of frames. Most checks compare a
 * shared event log that the routines and probe components append to. The time scale is global, so
 * the tests that change it set it back to 1.
 */
#include "SceneFixture.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

using testing::EventLog;
using testing::HeadlessApp;

// An empty component that serves as the owner of routines.
struct Host : Component {};

Routine Steps(EventLog& log) {
    log.push_back("first");
    co_await NextFrame();
    log.push_back("second");
    co_await NextFrame();
    log.push_back("third");
}

TEST(Routine, FirstStepRunsAtOnceThenOncePerFrame) {
    // Declared before the app and so destroyed after it: the routine keeps a reference to the log
    // in its coroutine frame.
    EventLog log;
    HeadlessApp h;
    auto& host = h.scene().CreateGameObject("host").AddComponent<Host>();
    host.StartRoutine(Steps(log));
    EXPECT_EQ(log, EventLog{"first"});
    h.Step();
    EXPECT_EQ(log, (EventLog{"first", "second"}));
    // One frame finishes the routine; the two more show that nothing runs again after its end.
    h.Step(3);
    EXPECT_EQ(log, (EventLog{"first", "second", "third"}));
    EXPECT_EQ(h.scene().routines().runningCount(), 0u);
}

// Counts finished waits without end, so it goes on until its owner is gone. It keeps a reference
// to marks, which must stay valid for as long as the routine can resume.
Routine WaitThenMark(float seconds, bool real, int& marks) {
    while (true) {
        if (real) {
            co_await WaitReal(seconds);
        } else {
            co_await Wait(seconds);
        }
        ++marks;
    }
}

TEST(Routine, WaitCountsGameTimeAndStandsStillAtTimeScaleZero) {
    // 0.125 and 0.25 are exact in binary, so a wait is exactly two frames long and no rounding can
    // shift it by one.
    HeadlessApp h(0.125f);
    int game = 0;
    int real = 0;
    auto& host = h.scene().CreateGameObject("host").AddComponent<Host>();
    host.StartRoutine(WaitThenMark(0.25f, false, game));
    host.StartRoutine(WaitThenMark(0.25f, true, real));
    h.Step(1);
    EXPECT_EQ(game, 0);
    h.Step(1);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(0.0f);
    // 8 frames of 0.125 s are 1 s of real time, enough for four more waits of 0.25 s: 1 + 4 = 5.
    h.Step(8);
    EXPECT_EQ(game, 1) << "game-time waits must stand still at time scale 0";
    EXPECT_EQ(real, 5) << "real-time waits go on";
    Time::SetTimeScale(0.5f);
    // At half speed a frame counts 0.0625 s of game time, so four frames make up the 0.25 s of one
    // wait.
    h.Step(4);
    EXPECT_EQ(game, 2);
    Time::SetTimeScale(1.0f);
}

TEST(Routine, ZeroWaitResumesInTheNextFrameNotTheSameOne) {
    HeadlessApp h;
    int marks = 0;
    auto& host = h.scene().CreateGameObject("host").AddComponent<Host>();
    // The routine loops without end, so a zero wait that resumed within the same frame would never
    // give control back.
    host.StartRoutine(WaitThenMark(0.0f, false, marks));
    EXPECT_EQ(marks, 0);
    h.Step();
    EXPECT_EQ(marks, 1);
    h.Step();
    EXPECT_EQ(marks, 2);
}

// Stands in for a real backend and draws nothing; its log entry marks where rendering falls among
// the other phases.
struct Renderer : RenderBackend {
    EventLog* log;
    explicit Renderer(EventLog* l) : log(l) {}
    void Render(Scene&, Vec2) override { log->push_back("render"); }
};

// Logs the hooks of a frame in the order they are called. The log belongs to the test.
struct FrameProbe : Component {
    EventLog* log;
    explicit FrameProbe(EventLog* l) : log(l) {}
    void Start() override { log->push_back("start"); }
    void FixedUpdate() override { log->push_back("fixed"); }
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
    void OnDestroy() override { log->push_back("destroy"); }
};

Routine Phases(EventLog& log) {
    co_await NextFrame();
    log.push_back("next-frame");
    co_await EndOfFrame();
    log.push_back("end-of-frame");
}

TEST(Frame, PhasesRunInTheDocumentedOrder) {
    EventLog log;
    // Put together by hand because HeadlessApp brings a NullRenderer, while this test needs one
    // that logs.
    Application app(std::make_unique<NullPlatform>(), std::make_unique<Renderer>(&log));
    app.scenes().Register("Test", [](Scene&) {});
    app.scenes().LoadImmediate("Test");
    GameObject& object = app.scenes().active().CreateGameObject("probe");
    auto& probe = object.AddComponent<FrameProbe>(&log);
    // Gets Start out of the way, so that the log cleared below holds one ordinary frame.
    app.Step(1, 0.02f);
    log.clear();
    probe.StartRoutine(Phases(log));
    // Asked for before the frame but carried out at its end, so the object and its routine still
    // go through all phases and "destroy" comes last.
    app.scenes().active().Destroy(object);
    app.Step(1, 0.02f);
    EXPECT_EQ(log, (EventLog{"fixed", "update", "next-frame", "late", "render", "end-of-frame", "destroy"}));
}

TEST(Frame, StartRunsBeforeTheFirstFixedUpdateAndScaledTimeIsCapped) {
    EventLog log;
    HeadlessApp h(0.02f);
    h.scene().CreateGameObject("probe").AddComponent<FrameProbe>(&log);
    h.Step();
    EXPECT_EQ(log, (EventLog{"start", "fixed", "update", "late"}));
    log.clear();
    // Steps the app directly, since h.Step would use the frame time of 0.02 s. The 2 s are cut to
    // 1/3 s, and 0.333 / 0.02 = 16.7 gives 16 whole steps.
    h.app.Step(1, 2.0f);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fixed"), 16)
        << "a third of a second holds 16 steps of 0.02 s";
}

TEST(Frame, TimeScaleZeroRunsNoFixedSteps) {
    EventLog log;
    HeadlessApp h(0.05f);
    h.scene().CreateGameObject("probe").AddComponent<FrameProbe>(&log);
    // At scale 1 a frame of 0.05 s would hold at least two fixed steps of 0.02 s; at scale 0 no
    // time gathers for them, while Update goes on once a frame.
    Time::SetTimeScale(0.0f);
    h.Step(5);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fixed"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "update"), 5);
}

Routine Forever(int& resumes) {
    while (true) {
        co_await NextFrame();
        ++resumes;
    }
}

TEST(Routine, NeverResumesOnADestroyedOwner) {
    HeadlessApp h;
    int resumes = 0;
    GameObject& object = h.scene().CreateGameObject("host");
    // Runs to the first NextFrame at once without counting, so resumes equals the number of frames
    // stepped.
    object.AddComponent<Host>().StartRoutine(Forever(resumes));
    h.Step(2);
    EXPECT_EQ(resumes, 2);
    h.scene().Destroy(object);
    h.Step(1);
    EXPECT_EQ(resumes, 3) << "the object lives until the end of the frame it was destroyed in";
    h.Step(3);
    EXPECT_EQ(resumes, 3);
    EXPECT_EQ(h.scene().routines().runningCount(), 0u);
}

Routine Inner(EventLog& log) {
    log.push_back("inner-start");
    co_await NextFrame();
    log.push_back("inner-end");
}

Routine Outer(EventLog& log) {
    log.push_back("outer-start");
    co_await Inner(log);
    log.push_back("outer-end");
}

TEST(Routine, AwaitingARoutineRunsItToTheEndFirst) {
    EventLog log;
    HeadlessApp h;
    h.scene().CreateGameObject("host").AddComponent<Host>().StartRoutine(Outer(log));
    EXPECT_EQ(log, (EventLog{"outer-start", "inner-start"}));
    // The outer routine goes on in the very frame in which the inner one ends; awaiting costs no
    // extra frame.
    h.Step();
    EXPECT_EQ(log, (EventLog{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

// Stops the routine it is running in. The code goes on to the next co_await and is not resumed
// after it, so after stays 0.
Routine StopsItself(Component& owner, int& after) {
    owner.StopAllRoutines();
    co_await NextFrame();
    ++after;
}

TEST(Routine, WaitUntilAndStoppingFromInside) {
    HeadlessApp h;
    auto& host = h.scene().CreateGameObject("host").AddComponent<Host>();
    bool open = false;
    int passed = 0;
    // The state comes in as parameters, not captures: parameters are kept in the coroutine frame,
    // while captures would live in the lambda object, a temporary that is gone after this
    // statement.
    host.StartRoutine([](bool& flag, int& count) -> Routine {
        co_await WaitUntil([&flag] { return flag; });
        ++count;
    }(open, passed));
    h.Step(3);
    EXPECT_EQ(passed, 0);
    open = true;
    h.Step();
    EXPECT_EQ(passed, 1);

    int after = 0;
    host.StartRoutine(StopsItself(host, after));
    h.Step(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(h.scene().routines().runningCount(), 0u);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Notes the frame time at which a wait ended, next to the length asked for.
Routine WaitAndRecord(float seconds, std::vector<std::pair<float, double>>& ends) {
    co_await Wait(seconds);
    ends.emplace_back(seconds, Time::frameTime());
}

TEST(Routine, EachWaitEndsInTheFirstFrameAtOrAfterItsEnd) {
    // Frames of 0.01 s; the waits end in the same and in neighbouring 1/64 s stretches.
    testing::HeadlessApp h(0.01f);
    std::vector<std::pair<float, double>> ends;
    auto& host = h.scene().CreateGameObject("host").AddComponent<Host>();
    // Not in order of length, so waits do not end in the order they were started. 0.149, 0.151 and
    // 0.155 all lie between 9/64 and 10/64 s, yet the first is due at about 0.15 s and the others
    // at 0.16 s.
    const float waits[] = {0.155f, 0.05f, 0.151f, 0.0f, 0.3f, 0.149f};
    for (float w : waits) {
        host.StartRoutine(WaitAndRecord(w, ends));
    }
    // 40 frames are 0.4 s, past the longest wait of 0.3 s.
    h.Step(40);
    ASSERT_EQ(ends.size(), 6u);
    for (size_t i = 0; i < ends.size(); ++i) {
        const auto [seconds, at] = ends[i];
        EXPECT_GE(at + 1e-9, seconds) << "a wait of " << seconds << " s ended early";
        // A wait may run over by less than one frame. The max covers the wait of 0 s, which ends
        // in the next frame, at 0.01 s.
        EXPECT_LT(at, std::max(seconds, 0.01f) + 0.01 + 1e-6) << "a wait of " << seconds << " s ended late";
    }
}

} // namespace
} // namespace engine

namespace engine {
namespace {

struct Target : Component {};

// Reports progress at once and then at the end of each frame, from 0 up to a value below 1, since
// the loop ends when elapsed reaches the duration. The callback is taken by value and so lives in
// the coroutine frame.
Routine Stepper(float duration, std::function<void(float)> callback) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        callback(elapsed / duration);
        elapsed += Time::deltaTime();
        co_await EndOfFrame();
    }
}

// The callback is a local, not a temporary of the co_await expression: see Routine.h.
Routine ProgressOnTarget(Weak<Target> target, int& calls) {
    // Asks the weak pointer at the time of each call, so calls stops growing once the target is
    // gone, even if the routine runs on.
    auto step = [target, &calls](float) { calls += target ? 1 : 0; };
    co_await Stepper(0.1f, step);
    co_await Wait(0.05f);
}

TEST(Routine, DestroyingTheOwnerDuringANestedAwaitReleasesEverythingOnce) {
    // With the target's object as owner, the routine is dropped in the middle of the nested await.
    // With a separate host it runs on without its target and ends by itself: 0.1 s and 0.05 s take
    // about 10 frames of 1/60 s, and 13 are stepped.
    for (bool ownerIsTarget : {true, false}) {
        testing::HeadlessApp h;
        GameObject& object = h.scene().CreateGameObject("bomb");
        auto& target = object.AddComponent<Target>();
        Component& owner = ownerIsTarget ? object.AddComponent<Host>()
                                         : h.scene().CreateGameObject("host").AddComponent<Host>();
        int calls = 0;
        owner.StartRoutine(ProgressOnTarget(Weak<Target>(target), calls));
        h.Step(3);
        h.scene().Destroy(object);
        h.Step(10);
        EXPECT_EQ(calls, 5) << "at the start, at the end of three frames and of the frame of the destruction";
        EXPECT_EQ(h.scene().routines().runningCount(), 0u);
    }
}

} // namespace
} // namespace engine
