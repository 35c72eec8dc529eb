#pragma once

#include <functional>
#include <list>
#include <memory>
#include <utility>

#include "platform/diagnostics/debug.h"

namespace Velk {

/// What the scripts hear of a component's routines that still owe them an answer when the component goes: each
/// routine's failure is kept until the routine has answered, and the owner gives those that are left at its teardown,
/// once its routines have stopped.
class PendingAnswers {
public:
    using Answer = std::function<void()>;

    /// Keeps `failure`; the result, which the routine calls before it answers, drops it. The result may outlive this.
    Answer Await(Answer failure) {
        const auto entry = failures_->insert(failures_->end(), std::move(failure));
        return [kept = std::weak_ptr(failures_), entry] {
            if (const auto failures = kept.lock()) failures->erase(entry);
        };
    }

    /// Each failure that is left, guarded, in the order kept.
    void FailAll() {
        const auto failures = std::exchange(failures_, std::make_shared<std::list<Answer>>());
        for (const Answer& failure : *failures) Engine::Guard(failure);
    }

private:
    std::shared_ptr<std::list<Answer>> failures_ = std::make_shared<std::list<Answer>>();
};

}  // namespace Velk
