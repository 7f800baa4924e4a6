#include "engine/platform/Obscured.h"

#include <chrono>

namespace engine::detail {

uint32_t NextObscuringKey() {
    // Its own generator: drawing from the game's seeded ones would change the course of a run.
    thread_local uint64_t state =
        (static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         reinterpret_cast<uintptr_t>(&state)) |
        1u;
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<uint32_t>(state >> 16);
}

} // namespace engine::detail
