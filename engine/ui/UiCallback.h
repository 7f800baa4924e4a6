#pragma once

#include <functional>
#include <vector>

namespace engine {

// Listeners of one UI event, called in the order they were added.
template <class... Args> class UiCallback {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // A listener may add listeners or clear the list; the call works on a copy.
    void Invoke(Args... args) const {
        std::vector<Listener> current = listeners_;
        for (const Listener& listener : current) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace engine
