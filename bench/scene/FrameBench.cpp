/*
 * Compares a frame of the engine's scene loop with a bare loop of virtual calls over the same
 * number of objects. Both add one to a float per object, so the gap between the timings is what
 * the engine spends around that work. Setup stays outside the timed loops.
 */
#include "Counter.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kObjects = 10000;

// The same trivial work as the baseline's counters.
struct CountingComponent : engine::Component {
    float value = 0.0f;
    void Update() override { value += 1.0f; }
};

engine::Routine Idle() {
    while (true) {
        co_await engine::Wait(0.5f);
    }
}

void PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> counters;
    for (int i = 0; i < kObjects; ++i) {
        counters.push_back(MakeCounter());
    }
    for (auto _ : state) {
        for (auto& c : counters) {
            c->Tick();
        }
        // Makes the compiler treat the writes as observed, so it cannot drop them.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

void SceneFrame(benchmark::State& state) {
    engine::Application app(std::make_unique<engine::NullPlatform>(),
                            std::make_unique<engine::NullRenderer>());
    app.scenes().Register("Bench", [&state](engine::Scene& scene) {
        for (int i = 0; i < kObjects; ++i) {
            auto& c = scene.CreateGameObject("object").AddComponent<CountingComponent>();
            // Argument 1 gives each component a waiting routine; argument 0 leaves them out.
            if (state.range(0))
                c.StartRoutine(Idle());
        }
    });
    app.scenes().LoadImmediate("Bench");
    // Keeps one-time work of the first step out of the timing.
    app.Step(1);
    for (auto _ : state) {
        app.Step(1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
