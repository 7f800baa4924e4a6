#pragma once

#include "game/core/ActionsList.h"

namespace quorvale {

// Announces an event that happens once, such as the start of the game. A listener that registers
// after the event is called at once, so every listener is called exactly once. A listener whose owner
// was destroyed is dropped (see Callback).
class OneTimeAction {
public:
    // Only the first call invokes the callbacks, in the order they were added.
    void OnAction();
    void AddCallback(Callback callback);

    bool actionExecuted() const { return actionExecuted_; }

private:
    ActionsList callbacks_;
    bool actionExecuted_ = false;
};

} // namespace quorvale
