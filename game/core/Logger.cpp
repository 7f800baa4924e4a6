/*
 * Sends three severities through one helper that holds the logging check.
 */
#include "game/core/Logger.h"

#include "engine/core/Log.h"
#include "game/core/Features.h"

namespace quorvale {
namespace {

void WriteIfEnabled(engine::LogLevel level, std::string_view message) {
    // The flag is read for each message, so switching presets takes effect from the next one; a
    // suppressed message is dropped, not queued.
    if (Features::Get().logging) {
        engine::Log::Write(level, message);
    }
}

} // namespace

void Logger::Log(std::string_view message) {
    WriteIfEnabled(engine::LogLevel::Info, message);
}

void Logger::LogWarning(std::string_view message) {
    WriteIfEnabled(engine::LogLevel::Warning, message);
}

void Logger::LogError(std::string_view message) {
    WriteIfEnabled(engine::LogLevel::Error, message);
}

} // namespace quorvale
