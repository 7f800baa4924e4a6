// One fixed step of a 28 x 28 walled arena whose dynamic boxes chase a point circling its centre:
// our physics layer (components, transform sync, events, interpolation) against bare Box2D doing
// the same moves on the same scene.
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vec2;

// The same numbers feed both worlds, so a change here keeps the comparison even.
constexpr float kArena = 28.0f;
constexpr float kBodySize = 0.5f;
constexpr float kEdgeRadius = 0.025f;
constexpr float kSpeed = 3.0f;
constexpr int kWarmUpSteps = 100;
constexpr int kMeasuredSteps = 300;

// Holds full sizes, as the engine's collider takes them; the bare world halves them for SetAsBox.
struct Wall {
    Vec2 center;
    Vec2 size;
};

// The level's border ring: one cell thick on the outermost cells.
const Wall kWalls[] = {
    {{kArena / 2, 0.5f}, {kArena, 1.0f}},
    {{kArena / 2, kArena - 0.5f}, {kArena, 1.0f}},
    {{0.5f, kArena / 2}, {1.0f, kArena}},
    {{kArena - 0.5f, kArena / 2}, {1.0f, kArena}},
};

// Spread over the inside of the arena the same way in both worlds.
std::vector<Vec2> StartPositions(int count) {
    std::vector<Vec2> positions;
    // A small generator of its own, with unsigned arithmetic that wraps by definition, so the same
    // count gives the same positions in both worlds.
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, and divides by 2^24, so the result
        // is at least 0 and below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        // Ranges from 1.5 to 26.5. A box reaches 0.25 from its centre and the walls end at 1 and
        // 27, so no body starts inside a wall, though bodies may overlap one another. Braces fix
        // the order of the two draws: x first, then y.
        positions.push_back({1.5f + next() * (kArena - 3.0f), 1.5f + next() * (kArena - 3.0f)});
    }
    return positions;
}

// Half a radian per second on a radius of 6 moves the point at 3 units per second, the same as
// kSpeed.
Vec2 ChasedPoint(long long step) {
    float angle = 0.5f * engine::Time::kFixedDeltaTime * static_cast<float>(step);
    return {kArena / 2 + 6.0f * std::cos(angle), kArena / 2 + 6.0f * std::sin(angle)};
}

// The displacement for one step, not a velocity; the bare world divides it by the step time again.
Vec2 ChaseMove(Vec2 position, Vec2 target) {
    return (target - position).Normalized() * (kSpeed * engine::Time::kFixedDeltaTime);
}

// Step number shared by the chasers. It advances after they have all run, so within one step they
// aim at the same point.
long long gStep = 0;

struct Chaser : engine::Component {
    engine::Rigidbody2D* body = nullptr;
    // The body has to be on the object before this component is added, or there is nothing to find
    // here.
    void Awake() override { body = gameObject().GetComponent<engine::Rigidbody2D>(); }
    void FixedUpdate() override {
        // Clears velocity left from earlier contacts, so that the move alone drives the body.
        body->SetVelocity({});
        body->MovePosition(body->position() + ChaseMove(body->position(), ChasedPoint(gStep)));
    }
};

// Builds the arena from engine components and times one fixed update plus the pre-update that
// follows it.
void BM_EngineLayerStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Application app(std::make_unique<engine::NullPlatform>(),
                            std::make_unique<engine::NullRenderer>());
    app.scenes().Register("Arena", [count](engine::Scene& scene) {
        engine::GameObject& level = scene.CreateGameObject("Level");
        for (const Wall& wall : kWalls) {
            auto& box = level.AddComponent<engine::BoxCollider2D>();
            box.SetSize(wall.size);
            box.SetOffset(wall.center);
        }
        for (Vec2 position : StartPositions(count)) {
            engine::GameObject& monster = scene.CreateGameObject("Monster");
            monster.transform().SetPosition(position);
            auto& body = monster.AddComponent<engine::Rigidbody2D>();
            body.SetGravityScale(0.0f);
            body.SetInterpolation(true);
            body.SetFreezeRotation(true);
            auto& box = monster.AddComponent<engine::BoxCollider2D>();
            box.SetSize({kBodySize, kBodySize});
            box.SetEdgeRadius(kEdgeRadius);
            monster.AddComponent<Chaser>();
        }
    });
    app.scenes().LoadImmediate("Arena");
    engine::Scene& scene = app.scenes().active();
    // The counter is global and keeps its value from the previous run, so it is reset to start the
    // chase at the same point.
    gStep = 0;
    // Drives the scene directly instead of through app.Step, which keeps the rest of a frame out
    // of the measurement.
    auto step = [&scene] {
        scene.RunFixedUpdate();
        scene.RunPreUpdate();
        ++gStep;
    };
    // Done once by hand before the first step, since the scene is not run through the
    // application's frames here.
    scene.RunStarts();
    for (int i = 0; i < kWarmUpSteps; ++i) {
        step();
    }
    for (auto _ : state) {
        step();
    }
    state.counters["bodies"] = count;
}

// Repeats the scene with plain Box2D calls: same walls, start positions, friction, edge radius,
// mass and target.
void BM_BareBox2DStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetAllowSleeping(false);
    b2BodyDef levelDef;
    b2Body* level = world.CreateBody(&levelDef);
    for (const Wall& wall : kWalls) {
        b2PolygonShape box;
        box.SetAsBox(wall.size.x / 2, wall.size.y / 2, b2Vec2(wall.center.x, wall.center.y), 0.0f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.friction = 0.4f;
        level->CreateFixture(&fixture);
    }
    std::vector<b2Body*> bodies;
    for (Vec2 position : StartPositions(count)) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(position.x, position.y);
        def.fixedRotation = true;
        def.gravityScale = 0.0f;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(kBodySize / 2, kBodySize / 2);
        box.m_radius = kEdgeRadius;
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
        // Set after the fixture, whose density would otherwise decide the mass.
        b2MassData mass{1.0f, b2Vec2(0.0f, 0.0f), 0.0f};
        body->SetMassData(&mass);
        bodies.push_back(body);
    }
    long long steps = 0;
    auto step = [&] {
        Vec2 target = ChasedPoint(steps);
        for (b2Body* body : bodies) {
            Vec2 position{body->GetPosition().x, body->GetPosition().y};
            // Turns the displacement into a velocity that covers it in one step, a speed of 3 for
            // a body away from the target.
            Vec2 move = ChaseMove(position, target) / engine::Time::kFixedDeltaTime;
            body->SetLinearVelocity(b2Vec2(move.x, move.y));
        }
        world.Step(engine::Time::kFixedDeltaTime, 8, 3);
        // Leaves no velocity on the bodies between steps, as the chasers also clear theirs before
        // moving.
        for (b2Body* body : bodies) {
            body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        }
        ++steps;
    };
    for (int i = 0; i < kWarmUpSteps; ++i) {
        step();
    }
    for (auto _ : state) {
        step();
    }
    state.counters["bodies"] = count;
}

// A fixed number of steps, so that both worlds are measured over the same stretch of the chase; the
// two alternate per size so that a change in the machine's load hits both alike.
#define PHYSICS_STEP_BENCH(function, bodies)                                                                 \
    BENCHMARK(function)->Arg(bodies)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond)
// After 100 warm-up steps, the 300 measured ones are steps 100 to 399 of the chase in both worlds.
PHYSICS_STEP_BENCH(BM_BareBox2DStep, 250);
PHYSICS_STEP_BENCH(BM_EngineLayerStep, 250);
PHYSICS_STEP_BENCH(BM_BareBox2DStep, 500);
PHYSICS_STEP_BENCH(BM_EngineLayerStep, 500);
PHYSICS_STEP_BENCH(BM_BareBox2DStep, 1000);
PHYSICS_STEP_BENCH(BM_EngineLayerStep, 1000);

} // namespace

BENCHMARK_MAIN();
