#pragma once

#include "game/core/ActionsList.h"

namespace quorvale {

// Announces an event that repeats, such as the start of a wave. A listener whose owner was destroyed
// is dropped (see Callback).
class MultipleTimeAction {
public:
    // Invokes every callback in the order of addition. Callbacks added or removed meanwhile take
    // effect from the next call on.
    void OnAction();
    // The same callback added twice is called twice.
    void AddCallback(Callback callback);
    // Removes the first occurrence of an equal callback (see Callback), if there is one.
    void RemoveCallback(const Callback& callback);

private:
    ActionsList callbacks_;
};

} // namespace quorvale
