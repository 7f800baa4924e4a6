// Headless frames of GRASSLAND with a crowd of hunting zombies placed at the monster spawners and a
// hero standing still at the spawn, against a bare Box2D world stepping as many bodies that chase
// a point. Frames are 0.02 s, so each runs exactly one physics step. The crowd runs two ways:
// paced to real time with path answers from the worker, as in play, and back to back with the
// answers found inline, which is deterministic and has no sleep between frames to cool the caches,
// as the bare world has none. The paced crowd also reports the path answers per second and the
// longest a monster waited for its answer.
#include "bench/support/CrowdScene.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/physics/PhysicsWorld.h"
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

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using quorvale::CreatureId;
using quorvale::Vec2;

constexpr float kFrameSeconds = quorvale::bench::kCrowdFrameSeconds;
constexpr int kWarmUpFrames = quorvale::bench::kCrowdWarmUpFrames;
constexpr int kMeasuredFrames = quorvale::bench::kCrowdMeasuredFrames;
constexpr float kArena = 28.0f;
constexpr Vec2 kHeroAt{13.0f, 13.0f};
constexpr Vec2 kBodySize{0.77f, 0.65f};
constexpr float kSpeed = quorvale::MonsterCreature::INITAL_MOVEMENT_SPEED;

// Turns the waiting flag, polled once a frame, into finished waits. The resolution is therefore
// one frame: a request made and answered between two calls is not seen, and a wait still open at
// the last call is not counted.
struct PathWaits {
    std::vector<bool> waiting;
    std::vector<Clock::time_point> since;
    long long answers = 0;
    double longestSeconds = 0.0;

    void Observe(const std::vector<quorvale::MonsterCreature*>& monsters, Clock::time_point now) {
        // Entries are matched by index, so the caller must pass the same monsters in the same
        // order each time. New entries start as not waiting.
        waiting.resize(monsters.size(), false);
        since.resize(monsters.size());
        for (size_t i = 0; i < monsters.size(); ++i) {
            const bool nowWaiting = monsters[i]->waitingForPathToPlayerResult;
            if (nowWaiting && !waiting[i]) {
                since[i] = now;
            } else if (!nowWaiting && waiting[i]) {
                // The flag went from set to clear, which counts as one answer. Seen set at frame
                // 10 and clear at frame 13, it gives a wait of three frames, about 60 ms.
                ++answers;
                longestSeconds =
                    std::max(longestSeconds, std::chrono::duration<double>(now - since[i]).count());
            }
            // Stored last, because both branches above compare with the state of the previous
            // frame.
            waiting[i] = nowWaiting;
        }
    }
};

// How tightly the bodies press together at the end of a run: the contacts that touch.
int TouchingContacts(b2World& world) {
    int touching = 0;
    for (const b2Contact* contact = world.GetContactList(); contact != nullptr;
         contact = contact->GetNext()) {
        touching += contact->IsTouching() ? 1 : 0;
    }
    return touching;
}

void RunCrowd(benchmark::State& state, bool paced) {
    const int count = static_cast<int>(state.range(0));
    quorvale::bench::PrepareCrowd(std::filesystem::temp_directory_path() / "quorvale_crowd_bench");
    engine::Application app(std::make_unique<engine::NullPlatform>(),
                            std::make_unique<engine::NullRenderer>());
    std::vector<quorvale::MonsterCreature*> monsters = quorvale::bench::LoadCrowd(app, count);

    PathWaits waits;
    Clock::time_point slot = Clock::now();
    auto frame = [&] {
        const Clock::time_point start = Clock::now();
        app.Step(1, kFrameSeconds);
        const Clock::time_point end = Clock::now();
        if (!paced) {
            return std::chrono::duration<double>(end - start).count();
        }
        waits.Observe(monsters, end);
        slot += std::chrono::microseconds(static_cast<int>(kFrameSeconds * 1e6f));
        std::this_thread::sleep_until(std::max(slot, end));
        slot = std::max(slot, end);
        return std::chrono::duration<double>(end - start).count();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        frame();
    }
    waits = PathWaits{};
    const Clock::time_point measuredFrom = Clock::now();
    for (auto _ : state) {
        state.SetIterationTime(frame());
    }
    const double measuredSeconds = std::chrono::duration<double>(Clock::now() - measuredFrom).count();
    state.counters["monsters"] = count;
    state.counters["touching"] = static_cast<double>(
        app.scenes().active().GetOrAddSystem<engine::PhysicsWorld>().touchingContactCount());
    if (paced) {
        state.counters["answers_per_s"] = static_cast<double>(waits.answers) / measuredSeconds;
        state.counters["longest_wait_ms"] = waits.longestSeconds * 1000.0;
    }
}

void BM_CrowdFramePaced(benchmark::State& state) {
    RunCrowd(state, true);
    quorvale::Features::SetActive(quorvale::Features::RELEASE);
}

// The pathfinding engine reads the switch when the level starts it, and the level stops it on
// leaving, so the switch goes back only after the run's application is gone.
void BM_CrowdFrame(benchmark::State& state) {
    quorvale::PathfindingEngine::SetAnswersInline(true);
    RunCrowd(state, false);
    quorvale::PathfindingEngine::SetAnswersInline(false);
    quorvale::Features::SetActive(quorvale::Features::RELEASE);
}

void BM_BareBox2DChase(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetAllowSleeping(false);
    b2BodyDef levelDef;
    b2Body* walls = world.CreateBody(&levelDef);
    const b2Vec2 wallCentres[] = {
        {kArena / 2, 0.5f}, {kArena / 2, kArena - 0.5f}, {0.5f, kArena / 2}, {kArena - 0.5f, kArena / 2}};
    const b2Vec2 wallHalves[] = {
        {kArena / 2, 0.5f}, {kArena / 2, 0.5f}, {0.5f, kArena / 2}, {0.5f, kArena / 2}};
    for (size_t i = 0; i < std::size(wallCentres); ++i) {
        b2PolygonShape box;
        box.SetAsBox(wallHalves[i].x, wallHalves[i].y, wallCentres[i], 0.0f);
        walls->CreateFixture(&box, 0.0f);
    }
    const Vec2 starts[] = {{2, 13}, {25, 14}, {14, 25}, {13, 2}, {3, 2}, {25, 25}};
    std::vector<b2Body*> bodies;
    for (int i = 0; i < count; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        const Vec2 at = starts[static_cast<size_t>(i) % std::size(starts)];
        def.position.Set(at.x, at.y);
        def.fixedRotation = true;
        def.gravityScale = 0.0f;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(kBodySize.x / 2, kBodySize.y / 2);
        box.m_radius = 0.025f;
        body->CreateFixture(&box, 1.0f);
        b2MassData mass{100.0f, b2Vec2(0.0f, 0.0f), 0.0f};
        body->SetMassData(&mass);
        bodies.push_back(body);
    }
    auto step = [&] {
        for (b2Body* body : bodies) {
            const b2Vec2 p = body->GetPosition();
            const Vec2 to = Vec2{kHeroAt.x - p.x, kHeroAt.y - p.y};
            const Vec2 v{std::clamp(to.x, -1.0f, 1.0f) * kSpeed, std::clamp(to.y, -1.0f, 1.0f) * kSpeed};
            body->SetLinearVelocity(b2Vec2(v.x, v.y));
        }
        world.Step(kFrameSeconds, 8, 3);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        step();
    }
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        step();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["bodies"] = count;
    state.counters["touching"] = TouchingContacts(world);
}

} // namespace

// Alternating per size, so that the machine's load at the time weighs on all three alike.
void CrowdSizes(benchmark::internal::Benchmark* bench) {
    bench->UseManualTime()->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_BareBox2DChase)->Arg(100)->Apply(CrowdSizes);
BENCHMARK(BM_CrowdFrame)->Arg(100)->Apply(CrowdSizes);
BENCHMARK(BM_CrowdFramePaced)->Arg(100)->Apply(CrowdSizes);
BENCHMARK(BM_BareBox2DChase)->Arg(250)->Apply(CrowdSizes);
BENCHMARK(BM_CrowdFrame)->Arg(250)->Apply(CrowdSizes);
BENCHMARK(BM_CrowdFramePaced)->Arg(250)->Apply(CrowdSizes);
BENCHMARK(BM_BareBox2DChase)->Arg(500)->Apply(CrowdSizes);
BENCHMARK(BM_CrowdFrame)->Arg(500)->Apply(CrowdSizes);
BENCHMARK(BM_CrowdFramePaced)->Arg(500)->Apply(CrowdSizes);
BENCHMARK(BM_BareBox2DChase)->Arg(1000)->Apply(CrowdSizes);
BENCHMARK(BM_CrowdFrame)->Arg(1000)->Apply(CrowdSizes);
BENCHMARK(BM_CrowdFramePaced)->Arg(1000)->Apply(CrowdSizes);
