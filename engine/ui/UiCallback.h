#pragma once

#include "engine/scene/Object.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

// Listeners of one UI event, called in the order they were added. A listener added with an owner
// lives as long as the owner: once that object or component is destroyed it is no longer called
// and leaves the list.
template <class... Args> class UiCallback {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { Add({std::move(listener), {}, false}); }
    void AddListener(const Object& owner, Listener listener) { Add({std::move(listener), &owner, true}); }
    void RemoveAllListeners() { entries_.clear(); }
    size_t listenerCount() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                 [](const Entry& entry) { return !entry.expired(); }));
    }

    // A listener may add listeners or clear the list; the call works on a copy.
    void Invoke(Args... args) {
        DropExpired();
        const std::vector<Entry> current = entries_;
        for (const Entry& entry : current) {
            // An earlier listener may have destroyed a later one's owner.
            if (!entry.expired()) {
                entry.listener(args...);
            }
        }
    }

private:
    struct Entry {
        Listener listener;
        Weak<const Object> owner;
        bool hasOwner;
        bool expired() const { return hasOwner && !owner; }
    };

    void Add(Entry entry) {
        DropExpired();
        entries_.push_back(std::move(entry));
    }
    void DropExpired() {
        std::erase_if(entries_, [](const Entry& entry) { return entry.expired(); });
    }

    std::vector<Entry> entries_;
};

} // namespace engine
