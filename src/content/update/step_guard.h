#pragma once

#include <cstdint>

#include "platform/binding/callback.h"

namespace Framework::HotUpdate {

/// Keeps a flow from acting on an answer to a question that it no longer asks: a retry that a script runs twice or
/// too late, or the reply to a request of an abandoned run. It must outlive the callbacks that it hands out.
class StepGuard {
public:
    using Step = std::uint64_t;

    /// Outdates all that was handed out so far.
    Step Advance() { return ++current_; }
    Step Current() const { return current_; }
    bool IsAt(Step step) const { return step == current_; }

    /// A callback that does `action` and so ends the present step; it does nothing once that step has ended.
    template <class... Args, class Action>
    Engine::Callback<Args...> Once(Action action) {
        return [this, step = current_, action](Args... args) {
            if (!IsAt(step)) return;
            Advance();
            action(args...);
        };
    }

private:
    Step current_ = 0;
};

}  // namespace Framework::HotUpdate
