// The process's peak resident memory while GRASSLAND holds a whole wave 20: the survival starts at
// wave 20 and the hero stands at the spawn and never dies, so every monster of the wave is
// released and hunts it at once, the worst the wave can be. Frames are drawn in software at
// 1280 x 720, so the level's textures are loaded as a windowed run loads them; path answers come on
// the main thread, so the run is the same however busy the machine.
#include "bench/support/StillHero.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Random.h"
#include "engine/render/backend_sdl_renderers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Features.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/monsters/MonsterCreature.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreatureSpecification.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"
#include "game/pathfinding/PathfindingEngine.h"
#include "game/persistence/UserData.h"
#include "game/scenes/CreatureClasses.h"
#include "game/scenes/LevelScene.h"
#include "game/survival/SurvivalModeManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kWave = 20;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The wave's release takes about half a minute; the rest is the crowd pressing on the hero.
constexpr int kFrames = 90 * 60;

const quorvale::Features& FromWave20() {
    static const quorvale::Features preset = [] {
        quorvale::Features features = quorvale::Features::RELEASE;
        features.initialWave = kWave;
        return features;
    }();
    return preset;
}

// A line of /proc/self/status in MiB, e.g. "VmHWM" (the peak) or "VmRSS" (now).
double StatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kib = 0.0;
    while (status >> name) {
        if (name == key + ":" && status >> kib) {
            return kib / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0.0;
}

int MonstersAlive(quorvale::LevelManager& level) {
    return static_cast<int>(std::count_if(
        level.creaturesManager->creatures.begin(), level.creaturesManager->creatures.end(),
        [](const auto& listed) { return dynamic_cast<const quorvale::MonsterCreature*>(listed.get()); }));
}

void BM_Wave20PeakMemory(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "quorvale_wave_memory_bench";
    std::filesystem::create_directories(data);
    engine::Random::SetProcessSeed(1);
    quorvale::PathfindingEngine::SetAnswersInline(true);
    quorvale::Features::SetActive(FromWave20());
    engine::LaunchOptions::Current().dataDirectory = data.string();
    quorvale::UserData::Get().Load();
    quorvale::RegisterCreatureClasses();
    quorvale::RegisterSurvivalMode();
    quorvale::CreatureSpecification::SetCreatureClass(
        quorvale::CreatureId::PLAYER, &quorvale::CreatureSpecification::Attach<quorvale::bench::StillHero>);
    const double beforeLevel = StatusMiB("VmRSS");

    int mostMonsters = 0;
    int wave = 0;
    for (auto _ : state) {
        engine::Application app(std::make_unique<engine::NullPlatform>(),
                                std::make_unique<engine::SdlSoftwareRenderer>(engine::Vec2{1280, 720}));
        app.SetDrawsEveryFrame(true);
        app.scenes().Register("Level", quorvale::BuildLevelScene);
        app.scenes().LoadImmediate("Level");
        quorvale::LevelManager& level = *quorvale::LevelManager::Get();
        for (int frame = 0; frame < kFrames; ++frame) {
            app.Step(1, kFrameSeconds);
            mostMonsters = std::max(mostMonsters, MonstersAlive(level));
        }
        wave = level.survivalModeManager ? level.survivalModeManager->currentWave : 0;
    }
    state.counters["wave"] = wave;
    state.counters["most_monsters"] = mostMonsters;
    state.counters["wave_monsters"] =
        static_cast<double>(quorvale::SurvivalModeManager::WaveComposition(kWave).size());
    state.counters["rss_before_level_MiB"] = beforeLevel;
    state.counters["peak_rss_MiB"] = StatusMiB("VmHWM");
    quorvale::PathfindingEngine::SetAnswersInline(false);
    quorvale::Features::SetActive(quorvale::Features::RELEASE);
}

} // namespace

BENCHMARK(BM_Wave20PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
