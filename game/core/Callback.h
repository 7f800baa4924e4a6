#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace quorvale {

// A parameterless callback that knows who it is, so that a callback list can remove "the same
// function on the same object". Its identity is the pair (object, function):
// - Callback::Of<&Listener::OnWaveStarted>(listener) is equal to every other callback made the same
//   way for the same method on the same listener object;
// - Callback::Of<&FreeFunction>() is equal to every other one for that function;
// - Callback(lambda) is equal only to itself and its copies, so keep it to remove it later.
// A callback may have an owner, a scene object or component: once the owner is destroyed the
// callback does nothing and the lists drop it. A method of a scene object or component is owned by
// that object; a lambda is owned by the object given with it, or by nobody.
class Callback {
public:
    template <auto Method, class Object> static Callback Of(Object& object) {
        Callback callback(&object, &InvokeMethod<Method, Object>);
        if constexpr (std::is_base_of_v<engine::Object, Object>) {
            callback.owner_ = &object;
            callback.hasOwner_ = true;
        }
        return callback;
    }

    template <auto Function> static Callback Of() { return Callback(nullptr, &InvokeFunction<Function>); }

    template <class Function>
    requires(!std::is_same_v<std::remove_cvref_t<Function>, Callback> &&
             std::is_invocable_r_v<void, Function&>) explicit Callback(Function function) {
        auto stored = std::make_shared<std::function<void()>>(std::move(function));
        object_ = stored.get();
        invoke_ = &InvokeStored;
        stored_ = std::move(stored);
    }

    // A lambda that lives only as long as `owner`: the usual way for a component to listen.
    template <class Function>
    requires std::is_invocable_r_v<void, Function&> Callback(const engine::Object& owner, Function function)
        : Callback(std::move(function)) {
        owner_ = &owner;
        hasOwner_ = true;
    }

    // Does nothing once the owner is gone.
    void operator()() const {
        if (!expired()) {
            invoke_(object_);
        }
    }

    // The owner has been destroyed; a callback without an owner never expires.
    bool expired() const { return hasOwner_ && !owner_; }

    bool operator==(const Callback& other) const {
        return object_ == other.object_ && invoke_ == other.invoke_;
    }

private:
    using Invoker = void (*)(void*);

    Callback(void* object, Invoker invoke) : object_(object), invoke_(invoke) {}

    // One trampoline per method or function: its address is what tells two functions apart.
    template <auto Method, class Object> static void InvokeMethod(void* object) {
        (static_cast<Object*>(object)->*Method)();
    }
    template <auto Function> static void InvokeFunction(void*) { Function(); }
    static void InvokeStored(void* function) { (*static_cast<std::function<void()>*>(function))(); }

    void* object_ = nullptr;
    Invoker invoke_ = nullptr;
    std::shared_ptr<std::function<void()>> stored_;
    engine::Weak<const engine::Object> owner_;
    bool hasOwner_ = false;
};

} // namespace quorvale
