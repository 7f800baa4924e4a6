/*
 * Keeps a list of callbacks, clearing out expired ones before each use of it.
 */
#include "game/core/MultipleTimeAction.h"

#include <algorithm>
#include <utility>

namespace quorvale {

void MultipleTimeAction::OnAction() {
    DropExpiredCallbacks(callbacks_);
    // Iterating over a copy keeps the loop valid when a callback adds or removes others; one
    // removed meanwhile is still called this round.
    const ActionsList firing = callbacks_;
    for (const Callback& callback : firing) {
        callback();
    }
}

void MultipleTimeAction::AddCallback(Callback callback) {
    DropExpiredCallbacks(callbacks_);
    callbacks_.push_back(std::move(callback));
}

void MultipleTimeAction::RemoveCallback(const Callback& callback) {
    DropExpiredCallbacks(callbacks_);
    auto found = std::find(callbacks_.begin(), callbacks_.end(), callback);
    if (found != callbacks_.end()) {
        callbacks_.erase(found);
    }
}

} // namespace quorvale
