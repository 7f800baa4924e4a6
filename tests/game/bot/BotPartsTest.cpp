/*
 * Checks the parts of a bot that plays the game, one at a time: reading numbers from labels,
 * watching the log, running scripted steps, noticing empty waves and turning gestures into
 * touches. Scripts and rounds are handed the time as a plain number, so settling and patience are
 * tested without real waiting. The gesture tests read the injected events back from the engine's
 * shared input, which is why they reset it around each test.
 */
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/bot/BotRandom.h"
#include "game/bot/Fingers.h"
#include "game/bot/LogWatch.h"
#include "game/bot/RoundPlayer.h"
#include "game/bot/ScreenView.h"
#include "game/bot/Script.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorvale::bot {
namespace {

using Type = engine::InputEvent::Type;

TEST(NumberInTest, ReadsTheFirstWholeNumberOfALabel) {
    // A comma or a dot between digits groups them, so "1,250" is 1250, while the slash in "3/5"
    // ends the number at 3. A label without digits gives no number, not zero.
    const struct {
        const char* label;
        std::optional<long long> number;
    } cases[] = {
        {"WAVE 12", 12}, {"1,250", 1250},        {"10.000.000", 10000000}, {"300 HIGHSCORE!!", 300},
        {"3/5", 3},      {"MAX.", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberIn(c.label), c.number) << c.label;
    }
}

TEST(LogWatchTest, KeepsTheFirstWarningAndPassesEveryMessageOn) {
    // This capture is installed before the watch, so it shows what the watch passes on.
    engine::LogCapture before;
    {
        LogWatch watch;
        engine::Log::Info("Level loaded");
        engine::Log::Warning("Ads: Unsupported platform");
        engine::Log::Warning("Localization key missing: menu_text_map_description_test");
        // Two warnings have been logged by now and neither is kept: the watch lets certain
        // designed warnings go by.
        EXPECT_EQ(watch.firstWarning(), "");
        engine::Log::Error("cannot read Levels/GRASSLAND");
        engine::Log::Warning("Localization key missing: menu_button_start");
        // An error counts as well, and the result carries its level as a prefix. The warning
        // logged after it does not replace it.
        EXPECT_EQ(watch.firstWarning(), "error: cannot read Levels/GRASSLAND");
    }
    // All five messages arrived here, including those the watch ignored. Once the watch is gone,
    // the next message still arrives as the sixth.
    EXPECT_EQ(before.entries().size(), 5u);
    engine::Log::Warning("after the watch");
    EXPECT_EQ(before.entries().size(), 6u);
}

TEST(LogWatchTest, ADesignedWarningMustMatchWhole) {
    engine::LogCapture quiet;
    LogWatch watch;
    // This starts with the ignored text of the test above but goes on after it, so a match on the
    // beginning alone would wrongly let it pass.
    engine::Log::Warning("Ads: Unsupported platform, and more");
    EXPECT_EQ(watch.firstWarning(), "warning: Ads: Unsupported platform, and more");
}

class ScriptTest : public ::testing::Test {
protected:
    // The order of these members matters: the scene is built on the scheduler and the view on the
    // scene, and they are destroyed in reverse.
    engine::RoutineScheduler routines;
    engine::Scene scene{"Menu", routines};
    ScreenView screen{scene};
    std::vector<std::string> done;

    // The text is copied into the step because the step runs long after this call returns.
    // Returning true tells the script that the step is done.
    Script::Step Note(const std::string& what) {
        return [this, what](ScreenView&) {
            done.push_back(what);
            return true;
        };
    }
};

TEST_F(ScriptTest, RunsStepsInOrderWithASettleBetweenThem) {
    Script script;
    script.Then("a", Note("a"));
    script.Then("b", Note("b"));
    EXPECT_EQ(script.Advance(screen, 0.0, 0.5), "");
    // Step "a" ran at 0.0, so at 0.4 the settle of 0.5 still holds "b" back. At exactly 0.5 it may
    // run. An empty result means that nothing has failed.
    EXPECT_EQ(script.Advance(screen, 0.4, 0.5), "");
    EXPECT_EQ(done, (std::vector<std::string>{"a"}));
    EXPECT_EQ(script.Advance(screen, 0.5, 0.5), "");
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(script.empty());
}

TEST_F(ScriptTest, StepsAddedSoonComeRightAfterTheirStepInTheirOrder) {
    Script script;
    bool seen = false;
    script.Then("a", [&](ScreenView&) {
        // What a step planned while it was not done yet is dropped with that try.
        if (!seen) {
            seen = true;
            script.Soon("stray", Note("stray"));
            return false;
        }
        // Both go ahead of "b", although "b" was queued before this step ran. The step itself
        // notes nothing, so "a" is absent from the expected list.
        script.Soon("a1", Note("a1"));
        script.Soon("a2", Note("a2"));
        return true;
    });
    script.Then("b", Note("b"));
    for (double now = 0.0; !script.empty(); now += 1.0) {
        script.Advance(screen, now, 0.0);
    }
    EXPECT_EQ(done, (std::vector<std::string>{"a1", "a2", "b"}));
}

TEST_F(ScriptTest, AStepThatWaitsPastItsPatienceEndsTheScriptWithItsName) {
    Script script;
    bool tried = false;
    script.Then(
        "to see BuyDialog",
        [&](ScreenView&) {
            tried = true;
            return false;
        },
        2.0);
    script.Then("b", Note("b"));
    // Patience counts from the first try at 10.0, not from zero: at 11.9 the step has waited 1.9
    // of its 2 seconds, at 12.1 it is over. The script then drops its remaining steps, so "b"
    // never runs.
    EXPECT_EQ(script.Advance(screen, 10.0, 0.0), "");
    EXPECT_EQ(script.Advance(screen, 11.9, 0.0), "");
    EXPECT_EQ(script.Advance(screen, 12.1, 0.0), "to see BuyDialog");
    EXPECT_TRUE(tried);
    EXPECT_TRUE(script.empty());
    EXPECT_TRUE(done.empty());
}

// The bot in a round it only reads: the waves are announced one after the other over the arena.
class RoundNoticeTest : public ::testing::Test {
protected:
    // Plays one wave in four frames of half a second: three with the monster shown or hidden as
    // asked, then one with it hidden, so that no monster is left standing when the next wave is
    // announced.
    void Announce(long long wave, bool withMonster) {
        waveText.SetText("WAVE " + std::to_string(wave));
        monster.SetActive(withMonster);
        for (int frame = 0; frame < 3; ++frame) {
            round.Frame(screen, now += 0.5);
        }
        monster.SetActive(false);
        round.Frame(screen, now += 0.5);
    }

    engine::RoutineScheduler routines;
    engine::Scene scene{"Level", routines};
    ScreenView screen{scene};
    engine::Text& waveText = scene.CreateGameObject("OverlayText").AddComponent<engine::Text>();
    engine::GameObject& monster = scene.CreateGameObject("ZOMBIE_MONSTER");
    Fingers fingers;
    BotRandom random{1};
    RoundPlayer round{fingers, random};
    double now = 0.0;
};

TEST_F(RoundNoticeTest, WavesPassingWithoutAMonsterAreToldOnceARound) {
    round.Begin(now);
    Announce(3, true);
    Announce(4, true);
    Announce(5, false);
    Announce(6, false);
    Announce(7, false);
    // A wave counts as empty only once the next is announced. With 7 on screen, just 5 and 6 have
    // passed; announcing 8 completes the third and brings the notice.
    EXPECT_FALSE(round.TakeNotice().has_value()) << "two empty waves have passed";
    Announce(8, false);
    EXPECT_EQ(round.TakeNotice().value_or("none"), "waves 5 to 7 passed without a monster");
    for (long long wave = 9; wave < 14; ++wave) {
        Announce(wave, false);
    }
    EXPECT_FALSE(round.TakeNotice().has_value()) << "once a round";

    // Beginning again clears the notice already given, so this round could report anew.
    round.Begin(now);
    for (long long wave = 3; wave < 14; ++wave) {
        // Waves 3, 6, 9 and 12 come without a monster, each followed by one that has it, so the
        // run of empty waves never grows beyond one.
        Announce(wave, wave % 3 != 0);
    }
    EXPECT_FALSE(round.TakeNotice().has_value()) << "a wave with a monster breaks the run";
}

class FingersTest : public ::testing::Test {
protected:
    // Injected events live in state shared by the whole process, so leftovers of one test would
    // show up in the next.
    void SetUp() override { engine::Input::Reset(); }
    void TearDown() override { engine::Input::Reset(); }

    // The events one frame of play injects.
    std::vector<engine::InputEvent> Frame() {
        // Taking the events also empties the queue, so each call returns those of its own frame.
        fingers.Play();
        return engine::Input::TakeInjected();
    }

    Fingers fingers;
};

TEST_F(FingersTest, ATapHoldsAFewFramesBeforeItLifts) {
    fingers.Tap({100, 50});
    EXPECT_TRUE(fingers.busy());
    const std::vector<engine::InputEvent> first = Frame();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], engine::InputEvent::Touch(Type::TouchDown, Fingers::kTapFinger, {100, 50}));
    // The touch goes down in the first frame, stays silent for two and lifts in the fourth.
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Frame().empty());
    const std::vector<engine::InputEvent> last = Frame();
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0], engine::InputEvent::Touch(Type::TouchUp, Fingers::kTapFinger, {100, 50}));
    EXPECT_FALSE(fingers.busy());
}

TEST_F(FingersTest, ASwipeMovesOneStepAFrameAndLiftsAtItsEnd) {
    fingers.Swipe({0, 10}, {40, 10}, 4);
    std::vector<engine::InputEvent> events;
    while (fingers.busy()) {
        for (const engine::InputEvent& e : Frame()) {
            events.push_back(e);
        }
    }
    // One touch down, four moves and one lift. The moves are 10 apart, so the event at index 2 is
    // the second move, at x 20.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events.front().type, Type::TouchDown);
    EXPECT_EQ(events[2], engine::InputEvent::Touch(Type::TouchMove, Fingers::kTapFinger, {20, 10}));
    EXPECT_EQ(events.back(), engine::InputEvent::Touch(Type::TouchUp, Fingers::kTapFinger, {40, 10}));
}

TEST_F(FingersTest, TheThumbGoesDownOnceMovesOnlyOnChangeAndLiftsWithTheRest) {
    fingers.Steer({200, 200}, {30, 0});
    // Repeating the same offset sends nothing. Nor does the new centre in the next call, as the
    // thumb keeps the centre where it went down until it is lifted.
    fingers.Steer({200, 200}, {30, 0});
    fingers.Steer({500, 500}, {30, 0});
    fingers.Tap({900, 100});
    fingers.Play();
    fingers.LiftAll();
    const std::vector<engine::InputEvent> events = engine::Input::TakeInjected();
    // Steering injects its events at once, while the tap waits for Play. Each finger lifts where
    // it last was, so the thumb lifts at 230 and not at its centre of 200.
    const std::vector<engine::InputEvent> wanted{
        engine::InputEvent::Touch(Type::TouchDown, Fingers::kStickFinger, {200, 200}),
        engine::InputEvent::Touch(Type::TouchMove, Fingers::kStickFinger, {230, 200}),
        engine::InputEvent::Touch(Type::TouchDown, Fingers::kTapFinger, {900, 100}),
        engine::InputEvent::Touch(Type::TouchUp, Fingers::kStickFinger, {230, 200}),
        engine::InputEvent::Touch(Type::TouchUp, Fingers::kTapFinger, {900, 100}),
    };
    EXPECT_EQ(events, wanted);
    EXPECT_FALSE(fingers.busy());
    // Lifted, the thumb goes down anew where it steers next.
    fingers.Steer({500, 500}, {0, 0});
    // With a zero offset the thumb only goes down; no move follows.
    EXPECT_EQ(engine::Input::TakeInjected(), (std::vector<engine::InputEvent>{engine::InputEvent::Touch(
                                                 Type::TouchDown, Fingers::kStickFinger, {500, 500})}));
}

} // namespace
} // namespace quorvale::bot
