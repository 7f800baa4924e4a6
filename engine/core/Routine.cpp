/*
 * Passes control between nested coroutines and records what a suspended one waits for. Awaiting a
 * child makes it the leaf of the run and enters it at once; when it finishes, the parent becomes
 * the leaf again, and the end of the root finishes the run. A wait is stored in the run and
 * reported to the scheduler, which later resumes the leaf.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <exception>
#include <string>

namespace engine {

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    if (p.run == nullptr) {
        return coro::noop_coroutine();
    }
    if (p.parent && !p.run->stopRequested) {
        p.run->leaf = p.parent;
        // Returning the handle transfers control without a nested resume() call, so long chains of
        // routines do not pile up on the stack.
        return p.parent;
    }
    p.run->finished = true;
    return coro::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    // A failing routine ends, with everything it was nested in; the game goes on.
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled, to sort it by type.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("A routine ended with an exception: " + what);
    if (run != nullptr) {
        // The final awaiter runs next; this flag keeps it from resuming the parent, and the
        // scheduler then releases the whole run.
        run->stopRequested = true;
    }
}

coro::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    c.parent = parent;
    c.run = parent.promise().run;
    if (c.run != nullptr) {
        c.run->leaf = child;
    }
    return child;
}

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double until, std::function<bool()> predicate) {
    RoutineRun* run = h.promise().run;
    if (run == nullptr || run->scheduler == nullptr) {
        return;
    }
    run->leaf = h;
    run->waitKind = kind;
    run->until = until;
    run->predicate = std::move(predicate);
    run->scheduler->OnWaitSet(*run);
}
} // namespace detail

void Wait::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, WaitKind::GameTime, Time::frameTime() + seconds);
}

void WaitReal::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, WaitKind::RealTime, Time::unscaledTime() + seconds);
}

} // namespace engine
