#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "platform/object/shared.h"

namespace Engine {

// What a routine can wait for. A timed wait lasts until the next frame at least.
struct NextFrame {};
struct EndOfFrame {};  ///< After the frame has been drawn.
struct Seconds {
    float gameTime;
};
struct RealSeconds {
    float realTime;
};

/// Work that takes frames. Awaiting it (by shared_ptr) polls it once a frame, and does not wait if it is done.
class AsyncOperation : public Shared {
public:
    virtual bool IsDone() = 0;
    /// From 0 to 1.
    virtual float Progress() { return IsDone() ? 1 : 0; }
};

/// Names a started routine or a delayed call. The default names none.
enum class RoutineId : uint64_t {};

namespace Detail {

/// Where a running routine, with the routines that it awaits, stands.
struct RoutineWait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Operation };

    Kind kind = Kind::Frame;
    double deadline = 0;
    std::shared_ptr<AsyncOperation> operation;
    std::coroutine_handle<> resumePoint;
};

struct RoutineAwaiter {
    bool ready;

    bool await_ready() const { return ready; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
};

}  // namespace Detail

/// A coroutine that a component runs (Component::StartRoutine) or that another routine awaits.
///
///     Routine Blink(Handle<SceneObject> lamp) {
///         co_await Seconds{0.5f};
///         lamp->SetActive(false);
///     }
///
/// It outlives the call that made it, so it takes its parameters by value, holds handles rather than pointers across
/// a wait, and is not a lambda with captures. Its own component's `this` is safe: it ends with that component.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    /// Makes this the outermost routine of `wait`, ready to be resumed from there.
    void Attach(Detail::RoutineWait& wait);
    bool IsDone() const { return coroutine_.done(); }
    void RethrowError() const;

private:
    struct Nested;
    struct Finish;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

struct Routine::Nested {
    Routine inner;

    bool await_ready() const { return inner.IsDone(); }
    void await_suspend(Coroutine outer) const;
    void await_resume() const { inner.RethrowError(); }
};

struct Routine::Finish {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    void await_resume() const noexcept {}
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    Detail::RoutineAwaiter await_transform(NextFrame);
    Detail::RoutineAwaiter await_transform(EndOfFrame);
    Detail::RoutineAwaiter await_transform(Seconds wait);
    Detail::RoutineAwaiter await_transform(RealSeconds wait);
    Detail::RoutineAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);
    Nested await_transform(Routine inner);

private:
    friend class Routine;

    Detail::RoutineAwaiter WaitFor(Detail::RoutineWait wait);

    Detail::RoutineWait* wait_ = nullptr;
    std::coroutine_handle<> outer_ = std::noop_coroutine();
    std::exception_ptr error_;
};

}  // namespace Engine
