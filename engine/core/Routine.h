#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/SmallObjectPool.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineRun;

// A timed routine: a coroutine that suspends on the awaitables below and is resumed by the
// RoutineScheduler of its scene. A Routine does nothing until it is started or awaited; awaiting
// one routine from another runs it to completion as part of the awaiting one.
//
// Pitfall: GCC 12 destroys the temporaries of a co_await expression a second time when the routine
// is destroyed while suspended in it (its owner died). Keep lambdas, std::function and other
// objects with destructors in local variables, and pass those:
//     auto step = [this](float t) { ... };
//     co_await RoutineTools::Progress(duration, step);
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        coro::coroutine_handle<> parent;

        // Frames come from the pool: a scene resumes thousands of them per frame.
        static void* operator new(size_t size) { return SmallObjectPool::Routines().Allocate(size); }
        static void operator delete(void* frame, size_t size) {
            SmallObjectPool::Routines().Free(frame, size);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() & noexcept { return {handle_}; }
    NestedAwaiter operator co_await() && noexcept { return {handle_}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, EndOfFrame, Until };

// Identifies a started routine; stays harmless to use after the routine ended.
struct RoutineId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool valid() const { return generation != 0; }
    bool operator==(const RoutineId&) const = default;
};

struct RoutineRun {
    static void* operator new(size_t size) { return SmallObjectPool::Routines().Allocate(size); }
    static void operator delete(void* run, size_t size) { SmallObjectPool::Routines().Free(run, size); }

    RoutineScheduler* scheduler = nullptr;
    Routine::Handle root;
    coro::coroutine_handle<> leaf;
    const void* owner = nullptr;
    RoutineId id;
    WaitKind waitKind = WaitKind::None;
    double until = 0.0;
    long long waitFrame = 0;
    uint64_t waitSerial = 0;
    std::function<bool()> predicate;
    bool finished = false;
    bool running = false;
    bool stopRequested = false;
};

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double until, std::function<bool()> predicate = {});
}

// Suspends for the given seconds of game time; stands still while the time scale is 0.
struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Suspends for the given seconds of real (unscaled) time.
struct WaitReal {
    float seconds;
    explicit WaitReal(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::NextFrame, 0.0); }
    void await_resume() const noexcept {}
};

// Resumes after the current frame has been rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::EndOfFrame, 0.0); }
    void await_resume() const noexcept {}
};

// Resumes at the first frame, after Update, at which the predicate is true.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::SetWait(h, WaitKind::Until, 0.0, std::move(predicate)); }
    void await_resume() const noexcept {}
};

} // namespace engine
