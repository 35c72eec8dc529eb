/*
 * Carries out what a routine awaits by writing it into the one RoutineWait that a whole chain of
 * nested routines shares. A wait records its kind, its deadline and the innermost coroutine, so
 * the holder of the RoutineWait resumes that one directly. When an inner routine ends, control
 * passes straight to the one awaiting it. Attach has to come before the first resume, since the
 * waits write through its pointer.
 */
#include "platform/runtime/routine.h"

#include "platform/diagnostics/error.h"
#include "platform/runtime/time.h"

namespace Engine {

using Detail::RoutineAwaiter;
using Kind = Detail::RoutineWait::Kind;

void Routine::Attach(Detail::RoutineWait& wait) {
    coroutine_.promise().wait_ = &wait;
    wait.resumePoint = coroutine_;
}

void Routine::RethrowError() const {
    if (coroutine_.promise().error_) std::rethrow_exception(coroutine_.promise().error_);
}

void Routine::Nested::await_suspend(Coroutine outer) const {
    inner.coroutine_.promise().outer_ = outer;
}

std::coroutine_handle<> Routine::Finish::await_suspend(Coroutine finished) const noexcept {
    // For the outermost routine, or an inner one that ends before its first wait, this is the
    // no-op coroutine, and control returns to whoever called resume.
    return finished.promise().outer_;
}

RoutineAwaiter Routine::promise_type::WaitFor(Detail::RoutineWait wait) {
    *wait_ = std::move(wait);
    // The assignment above has just cleared the resume point, so it is set again here.
    wait_->resumePoint = Coroutine::from_promise(*this);
    return {.ready = false};
}

RoutineAwaiter Routine::promise_type::await_transform(NextFrame) {
    return WaitFor({Kind::Frame});
}

RoutineAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return WaitFor({Kind::EndOfFrame});
}

RoutineAwaiter Routine::promise_type::await_transform(Seconds wait) {
    return WaitFor({Kind::GameTime, Time::PreciseGameTime() + wait.gameTime});
}

RoutineAwaiter Routine::promise_type::await_transform(RealSeconds wait) {
    return WaitFor({Kind::RealTime, Time::PreciseRealTime() + wait.realTime});
}

RoutineAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
    if (!operation) throw Error("there is no operation to wait for");
    if (operation->IsDone()) return {.ready = true};
    return WaitFor({Kind::Operation, 0, std::move(operation)});
}

// The inner routine starts as a plain call, so that any number of them that never wait use no more stack than one.
Routine::Nested Routine::promise_type::await_transform(Routine inner) {
    inner.Attach(*wait_);
    inner.coroutine_.resume();
    return {std::move(inner)};
}

}  // namespace Engine
