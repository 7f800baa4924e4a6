#pragma once

#include <cstdint>

namespace engine {

// A small, fast, seedable generator (xoshiro128**). Identical sequences on every platform, which
// recordings and tests rely on.
class Random {
public:
    static constexpr uint64_t kDefaultSeed = 0x5EEDC0DEULL;

    explicit Random(uint64_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextUInt();
    // Uniform integer in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1).
    float Value();
    // Uniform float in [min, max].
    float Range(float min, float max);

    // The process-wide source of seeds: every generator the game creates takes its seed from here,
    // so one `--seed` makes a whole run repeatable. Setting the seed starts a run: the source starts
    // over and every SceneRandom takes a new seed.
    static void SetProcessSeed(uint64_t seed);
    static uint64_t ProcessSeed();
    static uint64_t NextSeed();
    // Called by the scene manager before it builds a scene: every SceneRandom takes a new seed.
    static void BeginScene();

private:
    friend class SceneRandom;
    static uint64_t SceneCount();

    uint32_t s_[4];
};

// A generator for draws that no scene object owns. At its first draw after each scene start (or
// run start) it takes a new seed from the process seed source, so two runs with one seed draw the
// same in one process too. Seeding at the first draw, not at the start, leaves the seeds of the
// generators made meanwhile as they were.
class SceneRandom {
public:
    Random& get();

private:
    Random random_;
    // The scene it was seeded in; 0 before the first draw.
    uint64_t seededInScene_ = 0;
};

} // namespace engine
