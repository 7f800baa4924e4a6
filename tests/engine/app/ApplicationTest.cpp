/*
 * Checks how many frames a run takes and which of them are drawn. A scene counts its updates in an
 * int of the test, and the render backend writes down that count at each drawing, so the list of
 * drawn numbers names the frames shown. The platform backend supplies the quit event and the frame
 * time.
 */
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FrameCounter : Component {
    int* updates;
    explicit FrameCounter(int* u) : updates(u) {}
    void Update() override { ++*updates; }
};

// Notes the frame each drawing shows, counted by the scene's own updates.
class DrawLog final : public RenderBackend {
public:
    DrawLog(const int* updates, std::vector<int>* drawn) : updates_(updates), drawn_(drawn) {}
    void Render(Scene&, Vec2) override { drawn_->push_back(*updates_); }

private:
    const int* updates_;
    std::vector<int>* drawn_;
};

// A headless screen whose user closes it at one frame, as a stop signal or a close button would.
class ClosedAtFrame final : public PlatformBackend {
public:
    explicit ClosedAtFrame(int frame) : frame_(frame) {}
    void PollEvents(std::vector<InputEvent>& out) override {
        // Polls are counted from 1, so a frame of 0 is never matched and the run ends by its frame
        // count alone.
        if (++polls_ == frame_) {
            out.push_back({InputEvent::Type::Quit});
        }
    }
    float NextFrameSeconds(float, float nominalSeconds) override { return nominalSeconds; }
    Vec2 screenSize() const override { return {320, 180}; }

private:
    int frame_;
    int polls_ = 0;
};

struct RunCase {
    bool drawsEveryFrame;
    long long frames;
    int quitAtFrame; // 0: never
    long long wantRun;
    std::vector<int> wantDrawn;
};

TEST(Application, DrawsEveryFrameOrOnlyTheOneThatEndsTheRun) {
    // In the last case 100 frames are allowed but the quit arrives in frame 3: that frame is still
    // finished and, as the one that ends the run, drawn.
    const RunCase runs[] = {
        {true, 4, 0, 4, {1, 2, 3, 4}},
        {false, 4, 0, 4, {4}},
        {false, 1, 0, 1, {1}},
        {false, 100, 3, 3, {3}},
    };
    for (const RunCase& run : runs) {
        // Declared before the app, so both locals outlive the backend and the component that point
        // to them.
        int updates = 0;
        std::vector<int> drawn;
        Application app(std::make_unique<ClosedAtFrame>(run.quitAtFrame),
                        std::make_unique<DrawLog>(&updates, &drawn));
        app.scenes().Register("Count", [&updates](Scene& s) {
            s.CreateGameObject("counter").AddComponent<FrameCounter>(&updates);
        });
        app.scenes().LoadImmediate("Count");
        app.SetDrawsEveryFrame(run.drawsEveryFrame);
        const long long ran = app.Run(run.frames);
        EXPECT_EQ(ran, run.wantRun) << run.frames << " frames, quit at " << run.quitAtFrame;
        EXPECT_EQ(drawn, run.wantDrawn) << run.frames << " frames, quit at " << run.quitAtFrame;
    }
}

} // namespace
} // namespace engine
