#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What the command line asked of the engine's services; read by the device and the stores.
struct LaunchOptions {
    std::optional<std::string> language;
    std::optional<std::string> dataDirectory;
    uint64_t seed = 0;

    static LaunchOptions& Current();
};

} // namespace engine
