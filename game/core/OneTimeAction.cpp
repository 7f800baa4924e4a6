#include "game/core/OneTimeAction.h"

namespace quorvale {

void OneTimeAction::OnAction() {
    if (actionExecuted_) {
        return;
    }
    actionExecuted_ = true;
    DropExpiredCallbacks(callbacks_);
    // A callback registering another one while this runs has it called by AddCallback already.
    const ActionsList firing = callbacks_;
    for (const Callback& callback : firing) {
        callback();
    }
}

void OneTimeAction::AddCallback(Callback callback) {
    DropExpiredCallbacks(callbacks_);
    callbacks_.push_back(callback);
    if (actionExecuted_) {
        callback();
    }
}

} // namespace quorvale
