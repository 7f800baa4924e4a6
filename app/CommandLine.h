#pragma once

#include "engine/app/LaunchOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvale {

struct CommandLine {
    std::optional<std::string> preset;
    std::optional<std::string> language;
    std::optional<std::string> dataDirectory;
    std::optional<uint64_t> seed;
    std::optional<std::string> scene;
    std::optional<std::string> screenshot;
    std::optional<std::string> record;
    std::optional<std::string> replay;
    // The hero to play, by its name; development presets only.
    std::optional<std::string> hero;
    // The scripted player and the seed of its choices; development presets only.
    bool bot = false;
    std::optional<uint64_t> botSeed;
    // The survival's first wave; development presets only.
    std::optional<int> wave;
    // Prints how long after the process started the first frame was drawn.
    bool startupTime = false;
    engine::ScreenInsets safeArea;
    bool headless = false;
    long long frames = 0;
    int width = 1280;
    int height = 720;
    bool help = false;
};

// Parses the arguments after the program name; on a bad argument returns nothing and sets `error`
// to a one-line reason, and `showUsage` (when given) to whether the usage would help.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error,
                                            bool* showUsage = nullptr);
std::string Usage();

} // namespace quorvale
