#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "game/core/Features.h"
#include "game/level/TilesManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using quorvale::SerializableTile;

// A level's worth of records as a document lists them: ground everywhere, every fifth cell with a
// rock on the ground, and one exact duplicate in every hundred records for the layer to refuse.
std::vector<SerializableTile> LevelTiles(int count) {
    constexpr int kGrass = 23;
    constexpr int kRock = 63;
    constexpr int kSide = 200;
    std::vector<SerializableTile> tiles;
    tiles.reserve(static_cast<size_t>(count));
    for (int cell = 0; static_cast<int>(tiles.size()) < count; ++cell) {
        const int x = cell % kSide;
        const int y = cell / kSide;
        tiles.push_back({kGrass, x, y});
        if (cell % 5 == 0) {
            tiles.push_back({kRock, x, y});
        }
        if (cell % 100 == 0) {
            tiles.push_back({kGrass, x, y});
        }
    }
    tiles.resize(static_cast<size_t>(count));
    return tiles;
}

// Adding a document's tiles to an empty layer, as a level load does.
void TileLayerLoad(benchmark::State& state) {
    quorvale::Features::SetActive(quorvale::Features::RELEASE);
    const std::vector<SerializableTile> tiles = LevelTiles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<engine::Application>(std::make_unique<engine::NullPlatform>(),
                                                         std::make_unique<engine::NullRenderer>());
        app->scenes().Register("Bench", [](engine::Scene&) {});
        app->scenes().LoadImmediate("Bench");
        auto& layer =
            app->scenes().active().CreateGameObject("TilesManager").AddComponent<quorvale::TilesManager>();
        state.ResumeTiming();
        layer.Add(tiles);
        benchmark::DoNotOptimize(layer.tiles.data());
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TileLayerLoad)->Arg(1180)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
