// bench_game's BM_CrowdFrame built for the browser: the same scene, path answers found inline, no
// drawing, frames back to back, 100 to warm up and 300 timed. The page calls one run at a time, so
// that its script can slow the processor between page load and runs.
#include "bench/support/CrowdScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "game/pathfinding/PathfindingEngine.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

int gTouching = 0;

} // namespace

extern "C" {

// Runs the crowd of `count` once and answers the mean work of its timed frames, in microseconds.
EMSCRIPTEN_KEEPALIVE double quorvale_crowd_frame_run(int count) {
    using Clock = std::chrono::steady_clock;
    quorvale::PathfindingEngine::SetAnswersInline(true);
    quorvale::bench::PrepareCrowd(std::filesystem::temp_directory_path() / "quorvale_crowd_bench");
    double seconds = 0.0;
    {
        engine::Application app(std::make_unique<engine::NullPlatform>(),
                                std::make_unique<engine::NullRenderer>());
        quorvale::bench::LoadCrowd(app, count);
        for (int i = 0; i < quorvale::bench::kCrowdWarmUpFrames; ++i) {
            app.Step(1, quorvale::bench::kCrowdFrameSeconds);
        }
        for (int i = 0; i < quorvale::bench::kCrowdMeasuredFrames; ++i) {
            const Clock::time_point start = Clock::now();
            app.Step(1, quorvale::bench::kCrowdFrameSeconds);
            seconds += std::chrono::duration<double>(Clock::now() - start).count();
        }
        gTouching = app.scenes().active().GetOrAddSystem<engine::PhysicsWorld>().touchingContactCount();
    }
    return seconds * 1e6 / quorvale::bench::kCrowdMeasuredFrames;
}

// The contacts that touched at the end of the last run, as bench_game reports them: the same scene
// presses into about as dense a pile.
EMSCRIPTEN_KEEPALIVE int quorvale_crowd_frame_touching() {
    return gTouching;
}

} // extern "C"

int main() {
    return 0;
}
