#include "game/bot/BotRandom.h"

namespace quorvale::bot {

// SplitMix64: tiny, fast and good enough for a player's whims.
uint64_t BotRandom::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int BotRandom::Below(int count) {
    return count <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(count));
}

float BotRandom::Unit() {
    return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
}

} // namespace quorvale::bot
