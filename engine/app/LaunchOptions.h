#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Screen pixels along each edge that a notch, a rounded corner or a gesture bar may cover.
struct ScreenInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool operator==(const ScreenInsets&) const = default;
};

// What the command line asked of the engine's services; read by the device and the stores.
struct LaunchOptions {
    std::optional<std::string> language;
    std::optional<std::string> dataDirectory;
    // A development run keeps its files apart from the player's when no data directory is given,
    // because its preset wipes them at start.
    bool development = false;
    uint64_t seed = 0;
    // A recording, a replay or the scripted player: it must repeat exactly and may be untrusted, so
    // it writes nothing but its own store (no level, no asset).
    bool writesOnlyItsStore = false;
    // `--safe-area`: a phone's unsafe edges, simulated on desktop and headless.
    ScreenInsets safeArea;

    static LaunchOptions& Current();
};

} // namespace engine
