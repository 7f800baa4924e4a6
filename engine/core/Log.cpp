/*
 * Filters log messages and forwards them to one replaceable sink. The mutex, the sink and the
 * minimum level are function-local statics, so they exist from their first use, even if another
 * static initialiser logs. Writing, swapping the sink and changing the level take the same lock,
 * so a message sees a matching pair of level and sink.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

void WriteToStderr(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, so its length goes along as the precision,
    // which printf takes as an int.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStderr;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    // The path-finding worker may log too, so the sink is called under a lock.
    std::lock_guard lock(SinkMutex());
    // An empty std::function means no sink; calling it would throw.
    if (level < MinimumLevel() || !CurrentSink()) {
        return;
    }
    // The lock is still held here and std::mutex is not recursive, so a sink must not log or
    // change the sink itself.
    CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(SinkMutex());
    MinimumLevel() = level;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
        entries_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order of creation, since each puts back the sink it
    // found.
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const Entry& e : entries_) {
        if (e.level == level && e.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace engine
