#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What the command line asked of the engine's services; read by the device and the stores.
struct LaunchOptions {
    std::optional<std::string> language;
    std::optional<std::string> dataDirectory;
    // A development run keeps its files apart from the player's when no data directory is given,
    // because its preset wipes them at start.
    bool development = false;
    uint64_t seed = 0;

    static LaunchOptions& Current();
};

} // namespace engine
