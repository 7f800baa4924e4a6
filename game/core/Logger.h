#pragma once

#include <string_view>

namespace quorvale {

// The game's log: messages reach the engine's log unchanged, and only while the active preset has
// logging switched on (never in release).
class Logger {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

} // namespace quorvale
