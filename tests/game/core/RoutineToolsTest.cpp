#include "engine/scene/SceneFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/RoutineTools.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvale {
namespace {

// Starts the progress routine from its first Update, as the game's callers do mid-frame.
struct ProgressHost : engine::Component {
    float duration = 0.0f;
    std::vector<float> values;
    bool started = false;

    void Update() override {
        if (!started) {
            started = true;
            StartRoutine(RoutineTools::Progress(duration, [this](float t) { values.push_back(t); }));
        }
    }
};

std::vector<float> RunProgress(float duration, int frames) {
    engine::testing::HeadlessApp app(0.125f);
    auto& host = app.scene().CreateGameObject("host").AddComponent<ProgressHost>();
    host.duration = duration;
    app.Step(frames);
    EXPECT_EQ(app.scene().routines().runningCount(), 0u) << "the routine should have ended";
    return host.values;
}

// Started in an Update, the routine calls back at once and then at the end of every frame.
TEST(RoutineToolsProgress, CallsBackWithTheElapsedFractionAndNeverReachesOne) {
    EXPECT_EQ(RunProgress(0.5f, 8), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
}

TEST(RoutineToolsProgress, NoDurationGivesNoCall) {
    EXPECT_TRUE(RunProgress(0.0f, 3).empty());
    EXPECT_TRUE(RunProgress(-1.0f, 3).empty());
}

TEST(RoutineToolsProgress, AShortDurationStillGetsItsFirstCall) {
    EXPECT_EQ(RunProgress(0.01f, 3), std::vector<float>{0.0f});
}

TEST(RoutineToolsProgress, StandsStillWhileTheGameIsPaused) {
    engine::testing::HeadlessApp app(0.125f);
    auto& host = app.scene().CreateGameObject("host").AddComponent<ProgressHost>();
    host.duration = 0.5f;
    app.Step(2);
    EXPECT_EQ(host.values, (std::vector<float>{0.0f, 0.25f, 0.5f}));
    engine::Time::SetTimeScale(0.0f);
    app.Step(3);
    engine::Time::SetTimeScale(1.0f);
    app.Step(4);
    // Paused frames repeat the fraction reached; the first frame after the pause moves it on again.
    EXPECT_EQ(host.values, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 0.75f, 0.75f, 0.75f}));
}

} // namespace
} // namespace quorvale
