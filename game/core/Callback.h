#pragma once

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
class Callback {
public:
    template <auto Method, class Object> static Callback Of(Object& object) {
        return Callback(&object, &InvokeMethod<Method, Object>);
    }

    template <auto Function> static Callback Of() { return Callback(nullptr, &InvokeFunction<Function>); }

    template <class Function>
    requires(!std::is_same_v<std::remove_cvref_t<Function>, Callback> &&
             std::is_invocable_r_v<void, Function&>) explicit Callback(Function function) {
        auto owned = std::make_shared<std::function<void()>>(std::move(function));
        object_ = owned.get();
        invoke_ = &InvokeOwned;
        owned_ = std::move(owned);
    }

    void operator()() const { invoke_(object_); }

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
    static void InvokeOwned(void* function) { (*static_cast<std::function<void()>*>(function))(); }

    void* object_ = nullptr;
    Invoker invoke_ = nullptr;
    std::shared_ptr<std::function<void()>> owned_;
};

} // namespace quorvale
