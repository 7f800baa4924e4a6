/*
 * Runs a queue of steps, trying the front one on each Advance until it succeeds or its patience,
 * counted from its first try, runs out.
 */
#include "game/bot/Script.h"

namespace quorvale::bot {

void Script::Then(std::string what, Step step, double patienceSeconds) {
    steps_.push_back({std::move(what), std::move(step), patienceSeconds});
}

void Script::Soon(std::string what, Step step, double patienceSeconds) {
    soon_.push_back({std::move(what), std::move(step), patienceSeconds});
}

std::string Script::Advance(ScreenView& screen, double now, double settle) {
    if (steps_.empty() || now < nextAt_) {
        return {};
    }
    Entry& current = steps_.front();
    if (current.startedAt < 0.0) {
        current.startedAt = now;
    }
    if (current.step(screen)) {
        steps_.pop_front();
        // Moved from the back to the front, so A and B added in that order run as A, B, then the
        // older steps.
        while (!soon_.empty()) {
            steps_.push_front(std::move(soon_.back()));
            soon_.pop_back();
        }
        nextAt_ = now + settle;
        return {};
    }
    // An unfinished step runs again and may add the same follow-ups again, so those of this try
    // are dropped.
    soon_.clear();
    if (now - current.startedAt > current.patience) {
        std::string what = current.what;
        steps_.clear();
        return what;
    }
    return {};
}

} // namespace quorvale::bot
