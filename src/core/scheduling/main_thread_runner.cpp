/*
 * Passes work to the main thread through two locked queues and runs routines that call an action
 * later. A push goes into the shared Queues; RunPending, called from the runner's Update, takes
 * the actions out and runs them. The queues accept work between RegisterInstance, which opens
 * them, and the UnregisterInstance that leaves no runner, which closes them.
 */
#include "core/scheduling/main_thread_runner.h"

#include <deque>
#include <mutex>
#include <optional>

#include "core/logging/clogger.h"

namespace Framework {

namespace {

struct NamedAction {
    std::string name;
    MainThreadRunner::Action action;
};

/// Takes actions only while it is open. No action is run or destroyed under the lock, so one may queue another.
class ActionQueue {
public:
    void SetOpen(bool open) {
        // Declared before the lock and so destroyed after it: the discarded actions, with whatever
        // they capture, die once the mutex is free. Opening discards too, so the queue starts
        // empty either way.
        std::deque<NamedAction> dropped;
        const std::lock_guard lock(mutex_);
        open_ = open;
        dropped.swap(actions_);
    }

    void Push(NamedAction action) {
        // Asking for the runner may create it, which opens this queue. That has to happen before
        // the lock is taken, since SetOpen locks the same non-recursive mutex.
        if (Engine::IsMainThread()) MainThreadRunner::Instance();
        const std::lock_guard lock(mutex_);
        if (open_ && action.action) actions_.push_back(std::move(action));
    }

    void Drain(bool logStacks) {
        while (const std::optional<NamedAction> next = Pop()) {
            try {
                next->action();
            } catch (const std::exception& error) {
                // Caught per action, so one that raises does not keep those behind it from
                // running.
                CLogger::LogError(
                    fmt::format("{}\n{}{}", error.what(), next->name, logStacks ? "\n" + Engine::StackOf(error) : ""));
            }
        }
    }

private:
    std::optional<NamedAction> Pop() {
        const std::lock_guard lock(mutex_);
        if (actions_.empty()) return std::nullopt;
        NamedAction front = std::move(actions_.front());
        actions_.pop_front();
        return front;
    }

    std::mutex mutex_;
    std::deque<NamedAction> actions_;
    bool open_ = false;
};

/// Apart from the component, so that workers never touch a scene object.
struct Queues {
    void SetOpen(bool open) {
        plain.SetOpen(open);
        withArgument.SetOpen(open);
    }

    ActionQueue plain, withArgument;
};

// The action is taken by value, so the routine owns it through its waits. A count of 2 waits for
// two ends of a frame.
Engine::Routine AfterFrameEnds(int count, MainThreadRunner::Action action) {
    for (int i = 0; i < count; ++i) co_await Engine::EndOfFrame{};
    action();
}

}  // namespace

void MainThreadRunner::RunOnMainThread(std::string name, Action action) {
    Engine::Local<Queues>().plain.Push({std::move(name), std::move(action)});
}

void MainThreadRunner::EnqueueWithArgument(std::string name, Action action) {
    Engine::Local<Queues>().withArgument.Push({std::move(name), std::move(action)});
}

void MainThreadRunner::RunPending() {
    Queues& queues = Engine::Local<Queues>();
    // An action of the second queue that adds to the plain one has missed this pass: that work
    // waits for the next call.
    queues.plain.Drain(true);
    queues.withArgument.Drain(false);
}

Engine::RoutineId MainThreadRunner::WaitAndExecute(float delay, Action action) {
    return CallLater(delay, std::move(action));
}

Engine::RoutineId MainThreadRunner::WaitOneFrame(Action action) {
    return WaitFramesAndExecute(1, std::move(action));
}

Engine::RoutineId MainThreadRunner::WaitFramesAndExecute(int count, Action action) {
    return StartRoutine(AfterFrameEnds(count, std::move(action)));
}

void MainThreadRunner::RegisterInstance() {
    SingletonSpawningComponent::RegisterInstance();
    Engine::Local<Queues>().SetOpen(true);
}

void MainThreadRunner::UnregisterInstance() {
    SingletonSpawningComponent::UnregisterInstance();
    // While another runner still exists the queues stay open and keep their contents.
    if (!Exists()) Engine::Local<Queues>().SetOpen(false);
}

}  // namespace Framework
