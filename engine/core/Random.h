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
    // so one `--seed` makes a whole run repeatable.
    static void SetProcessSeed(uint64_t seed);
    static uint64_t ProcessSeed();
    static uint64_t NextSeed();

private:
    uint32_t s_[4];
};

} // namespace engine
