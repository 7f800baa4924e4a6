#pragma once

#include <deque>
#include <functional>
#include <string>

namespace quorvale::bot {

class ScreenView;

// A person's errand on a screen as a row of steps: tap this, wait for that. A step returns true
// once it is done; the script then lets the screen settle before the next. A step that waits
// longer than its patience means the screen is not the one the bot knows.
class Script {
public:
    using Step = std::function<bool(ScreenView&)>;

    void Then(std::string what, Step step, double patienceSeconds = 12.0);
    // From inside a step: adds a step to come right after it (in the order of these calls), for
    // errands that depend on what the step saw.
    void Soon(std::string what, Step step, double patienceSeconds = 12.0);
    bool empty() const { return steps_.empty(); }
    void Clear() {
        steps_.clear();
        soon_.clear();
    }

    // Runs the current step once it is its turn; `now` is real time in seconds, `settle` the pause
    // after a step. Returns the description of a step that ran out of patience, or empty.
    std::string Advance(ScreenView& screen, double now, double settle);

private:
    struct Entry {
        std::string what;
        Step step;
        double patience;
        double startedAt = -1.0;
    };
    std::deque<Entry> steps_;
    std::deque<Entry> soon_;
    double nextAt_ = 0.0;
};

} // namespace quorvale::bot
