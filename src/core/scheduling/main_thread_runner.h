#pragma once

#include <functional>
#include <string>

#include "core/singletons/singleton_spawning_component.h"

namespace Framework {

/// Runs on the main thread what worker threads hand over, and makes calls later. Its object also hosts the routines
/// of managers that are not components.
class MainThreadRunner : public SingletonSpawningComponent<MainThreadRunner> {
public:
    using Action = std::function<void()>;

    /// Queues an action from any thread; `name` is for the error line should it raise. The action is dropped when
    /// there is no runner, as during the quit: a worker never makes one.
    static void RunOnMainThread(std::string name, Action action);

    /// Actions with an argument have a queue of their own, which runs after the plain one.
    template <class Function, class Argument>
    static void RunOnMainThread(std::string name, Function action, Argument argument) {
        EnqueueWithArgument(std::move(name), [action, argument = std::move(argument)] { action(argument); });
    }

    /// Starts a routine on the runner's object; it is dropped once the application is quitting. Main thread only.
    static void Run(Engine::Routine routine) {
        if (MainThreadRunner* runner = Instance()) runner->StartRoutine(std::move(routine));
    }

    /// Drains both queues, including what is queued meanwhile.
    void RunPending();

    /// The delay is in game time.
    Engine::RoutineId WaitAndExecute(float delay, Action action);
    /// Calls at the end of the current frame.
    Engine::RoutineId WaitOneFrame(Action action);
    /// Calls after `count` ends of a frame: at once for 0.
    Engine::RoutineId WaitFramesAndExecute(int count, Action action);

    void Update() override { RunPending(); }

protected:
    void RegisterInstance() override;
    void UnregisterInstance() override;

private:
    static void EnqueueWithArgument(std::string name, Action action);
};

}  // namespace Framework
