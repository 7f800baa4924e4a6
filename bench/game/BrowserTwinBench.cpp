// The native twin of bench/web_crowd.js: the shipped level with the development preset the browser
// check uses and seed 1, the real hero standing still and the waves running, N zombies added at the
// monster spawners half a second in, then the next 180 frames of 1/60 s, while the hero is still
// alive. Path answers are found inline, as in the web build without threads. The screen is the
// phone's. Nothing is drawn, as in the browser's frames that bench/web_crowd.js leaves undrawn; with
// a second argument of 1 each frame builds its draw list, the engine's part of drawing, without
// a drawing call.
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "game/core/Features.h"
#include "game/creatures/CreatureController.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"
#include "game/pathfinding/PathfindingEngine.h"
#include "game/persistence/UserData.h"
#include "game/scenes/CreatureClasses.h"
#include "game/scenes/LevelScene.h"
#include "game/survival/SurvivalModeManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using quorvale::CreatureId;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kFramesBeforeAdding = 30;
constexpr size_t kMeasuredFrames = 180;

// The browser check's phone: 780 x 360 CSS pixels at a pixel ratio of 3.
constexpr engine::Vec2 kPhoneScreen{2340.0f, 1080.0f};

class DrawListOnly final : public engine::RenderBackend {
public:
    void Render(engine::Scene& scene, engine::Vec2 screenSize) override {
        engine::RenderWorld::Build(scene, screenSize, list_);
    }

private:
    engine::DrawList list_;
};

void AddZombiesAtSpawners(quorvale::LevelManager& level, int count) {
    std::vector<quorvale::Vec2> spawners;
    for (const auto& listed : level.creaturesManager->creatures) {
        if (const quorvale::CreatureController* creature = listed.get();
            creature != nullptr && creature->serializable.id == CreatureId::MONSTER_SPAWNER) {
            spawners.push_back(creature->GetIntRoundedPosition());
        }
    }
    for (int i = 0; i < count && !spawners.empty(); ++i) {
        quorvale::SerializableCreature record;
        record.id = CreatureId::ZOMBIE_MONSTER;
        record.x = spawners[static_cast<size_t>(i) % spawners.size()].x;
        record.y = spawners[static_cast<size_t>(i) % spawners.size()].y;
        level.AddCreature(record, true);
    }
}

void RunTwin(benchmark::State& state, std::vector<double>& frames) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "quorvale_browser_twin_bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Random::SetProcessSeed(1);
    quorvale::Features::SetActive(quorvale::Features::DEBUG_ON_DEVICE);
    engine::LaunchOptions::Current().dataDirectory = data.string();
    quorvale::UserData::Get().Load();
    quorvale::RegisterCreatureClasses();
    quorvale::RegisterSurvivalMode();

    std::unique_ptr<engine::RenderBackend> renderer;
    if (state.range(1) == 1) {
        renderer = std::make_unique<DrawListOnly>();
    } else {
        renderer = std::make_unique<engine::NullRenderer>();
    }
    engine::Application app(std::make_unique<engine::NullPlatform>(kPhoneScreen), std::move(renderer));
    app.scenes().Register("Level", quorvale::BuildLevelScene);
    app.scenes().LoadImmediate("Level");
    app.Step(kFramesBeforeAdding, kFrameSeconds);
    AddZombiesAtSpawners(*quorvale::LevelManager::Get(), static_cast<int>(state.range(0)));
    // Like the browser figures, only the calls in which the game ran a frame count: a call that
    // comes too early for the frame rate runs none.
    for (auto _ : state) {
        double total = 0.0;
        while (frames.size() < kMeasuredFrames) {
            const long long before = engine::Time::frameCount();
            const Clock::time_point start = Clock::now();
            app.Step(1, kFrameSeconds);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (engine::Time::frameCount() > before) {
                frames.push_back(seconds);
                total += seconds;
            }
        }
        state.SetIterationTime(total / kMeasuredFrames);
    }
}

void BM_BrowserTwinFrame(benchmark::State& state) {
    std::vector<double> frames;
    quorvale::PathfindingEngine::SetAnswersInline(true);
    RunTwin(state, frames);
    quorvale::PathfindingEngine::SetAnswersInline(false);
    quorvale::Features::SetActive(quorvale::Features::RELEASE);
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1000.0;
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100] * 1000.0;
    // A round that ended (its game over stops the clock) would measure an idle level.
    state.counters["running_at_end"] = engine::Time::timeScale() > 0.0f ? 1 : 0;
}

} // namespace

// No zombies: the level's own frame, which the browser's frame holds with its drawing.
BENCHMARK(BM_BrowserTwinFrame)
    ->Args({0, 0})
    ->Args({250, 0})
    ->Args({300, 0})
    ->Args({0, 1})
    ->Args({300, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
