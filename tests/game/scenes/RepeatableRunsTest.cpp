/*
 * Checks that the process seed decides what creatures, shuffles and random directions draw.
 * DrawsOfAScene collects the numbers of one scene, DrawsOfARun seeds the process and joins the
 * numbers of two scenes, and the tests compare whole runs or the two halves of one run.
 */
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixture.h"
#include "game/core/DirectionHelper.h"
#include "game/core/ListExtension.h"
#include "game/creatures/CreatureController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace quorvale {
namespace {

class Pebble : public CreatureController {
public:
    CreatureProperties GetCreatureProperties() override { return {}; }
    void AddRequiredComponents() override {}
};

// What a scene draws from the generators that no scene object owns: the creatures' seeds, the
// shuffles and the random directions.
std::vector<uint32_t> DrawsOfAScene(engine::Scene& scene) {
    std::vector<uint32_t> draws;
    for (const char* name : {"first", "second"}) {
        Pebble& pebble = scene.CreateGameObject(name).AddComponent<Pebble>();
        draws.push_back(pebble.random.NextUInt());
    }
    std::vector<uint32_t> shuffled(8);
    // Begins as 0 to 7 in order, so the result shows the shuffle alone.
    std::iota(shuffled.begin(), shuffled.end(), 0u);
    ListExtension::Shuffle(shuffled);
    draws.insert(draws.end(), shuffled.begin(), shuffled.end());
    for (int i = 0; i < 6; ++i) {
        draws.push_back(static_cast<uint32_t>(DirectionHelper::RandomDirection()));
    }
    return draws;
}

// One run of the game in this process: a new application with the given seed, two scenes.
std::vector<uint32_t> DrawsOfARun(uint64_t seed) {
    // Seeded before the application is built, so draws made during its start fall under the seed
    // too.
    engine::Random::SetProcessSeed(seed);
    engine::testing::HeadlessApp app;
    std::vector<uint32_t> draws = DrawsOfAScene(app.scene());
    // Loads a scene again without seeding again, so both scenes belong to one seeded run.
    app.app.scenes().LoadImmediate("Test");
    const std::vector<uint32_t> second = DrawsOfAScene(app.scene());
    draws.insert(draws.end(), second.begin(), second.end());
    return draws;
}

TEST(RepeatableRuns, TwoRunsInOneProcessWithOneSeedDrawTheSameAndFollowTheSeed) {
    const std::vector<uint32_t> first = DrawsOfARun(7);
    EXPECT_EQ(DrawsOfARun(7), first);
    EXPECT_NE(DrawsOfARun(8), first);
}

TEST(RepeatableRuns, EachSceneOfARunDrawsAnew) {
    const std::vector<uint32_t> draws = DrawsOfARun(7);
    // A scene gives 2 + 8 + 6 = 16 numbers, so the first 16 of 32 are the first scene's. Equal
    // halves would mean that a scene load starts the draws over.
    const size_t half = draws.size() / 2;
    EXPECT_NE(std::vector<uint32_t>(draws.begin(), draws.begin() + static_cast<long>(half)),
              std::vector<uint32_t>(draws.begin() + static_cast<long>(half), draws.end()));
}

} // namespace
} // namespace quorvale
