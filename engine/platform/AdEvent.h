#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class RewardedAd;

// An event of an ad object. Handlers are told apart by the id Add returns, so a caller can attach
// a handler only once. Ids are never reused by any event of the kind, so an id kept from an ad
// object that has since been replaced is never taken for a handler of its successor.
template <class Args> class AdEvent {
public:
    using Handler = std::function<void(RewardedAd& sender, const Args& args)>;
    using HandlerId = uint32_t;

    HandlerId Add(Handler handler) {
        const HandlerId id = ++lastId_;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }
    void Remove(HandlerId id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    bool Contains(HandlerId id) const {
        for (const auto& entry : handlers_) {
            if (entry.first == id) {
                return true;
            }
        }
        return false;
    }
    // Handlers may add or remove handlers; the ones attached when it was raised are called.
    void Raise(RewardedAd& sender, const Args& args) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers) {
            entry.second(sender, args);
        }
    }

private:
    std::vector<std::pair<HandlerId, Handler>> handlers_;
    // Main thread only, as every event.
    static inline HandlerId lastId_ = 0;
};

} // namespace engine
