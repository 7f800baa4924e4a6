#pragma once

#include <cstdint>

namespace quorvale::bot {

// The bot's own choices: seeded apart from the game's generators, so the game's seed and the
// bot's seed change a run independently. The same seed gives the same choices on every platform.
class BotRandom {
public:
    explicit BotRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    // A whole number from 0 up to, not including, `count` (0 when count is not positive).
    int Below(int count);
    // From 0 up to, not including, 1.
    float Unit();
    float Range(float min, float max) { return min + (max - min) * Unit(); }
    bool Chance(float probability) { return Unit() < probability; }

private:
    uint64_t state_;
};

} // namespace quorvale::bot
