#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>

namespace quorvale::bot {

// Hears every log message while it lives: each still goes to the sink installed before (stderr by
// default), and the first warning or error is kept for the scripted run to stop with, except the
// few warnings the game gives by design on a normal path. The
// path-finding worker may log too, so the kept message is read under a lock.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // "warning: ..." or "error: ..." for the first such message, or empty.
    std::string firstWarning() const;

private:
    engine::Log::Sink previous_;
    mutable std::mutex mutex_;
    std::string firstWarning_;
};

} // namespace quorvale::bot
