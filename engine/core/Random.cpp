/*
 * Produces repeatable pseudo-random numbers and the seeds that start generators. SplitMix64
 * expands one seed into the four state words, and every draw advances them through NextUInt. The
 * process-wide seed source is a separate stream with a scene counter, which tells SceneRandom when
 * to take a new seed. No lock guards this state, and results depend on the order of the calls.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr uint32_t Rotl(uint32_t x, int k) {
    // k must lie between 1 and 31, as shifting a 32-bit value by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}

struct SeedSource {
    uint64_t seed = Random::kDefaultSeed;
    uint64_t state = Random::kDefaultSeed;
    // Counts scene and run starts from 1, so that a new SceneRandom always seeds itself.
    uint64_t scene = 1;
};

SeedSource& Source() {
    static SeedSource source;
    return source;
}

} // namespace

void Random::Seed(uint64_t seed) {
    uint64_t state = seed;
    // Different states mix to different outputs, so a and b differ and the four words cannot all
    // be 0, a state in which NextUInt would return 0 forever.
    uint64_t a = SplitMix64(state);
    uint64_t b = SplitMix64(state);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextUInt() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Next(int maxExclusive) {
    if (maxExclusive <= 0) {
        return 0;
    }
    // Multiply-shift keeps the draw unbiased enough for game use and avoids a slow modulo.
    return static_cast<int>((static_cast<uint64_t>(NextUInt()) * static_cast<uint64_t>(maxExclusive)) >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The width of the range must fit in an int.
    return minInclusive + Next(maxExclusive - minInclusive);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and does not
    // round up to 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

float Random::Range(float min, float max) {
    // Divides by one less than Value() does, so that the largest draw reaches max, up to rounding.
    return min + (max - min) * (static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f));
}

void Random::SetProcessSeed(uint64_t seed) {
    Source().seed = seed;
    Source().state = seed;
    ++Source().scene;
}

uint64_t Random::ProcessSeed() {
    return Source().seed;
}

uint64_t Random::NextSeed() {
    return SplitMix64(Source().state);
}

void Random::BeginScene() {
    ++Source().scene;
}

uint64_t Random::SceneCount() {
    return Source().scene;
}

Random& SceneRandom::get() {
    // A reference kept across a scene start would miss the new seed, so callers go through get()
    // for their draws.
    if (seededInScene_ != Random::SceneCount()) {
        seededInScene_ = Random::SceneCount();
        random_.Seed(Random::NextSeed());
    }
    return random_;
}

} // namespace engine
