#pragma once

#include <vector>

#include "platform/runtime/routine.h"

namespace Engine {

class Component;

/// Runs the components' routines. Components reach it through their own members.
class RoutineRunner {
public:
    /// A delayed call, and a lasting routine, survive the deactivation of their object.
    enum class Kind { Routine, DelayedCall, Lasting };

    RoutineRunner();
    ~RoutineRunner();

    RoutineId Start(Component& owner, Kind kind, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner, Kind kind);
    bool IsRunning(RoutineId id) const;

    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

private:
    struct Running;

    Running* Find(RoutineId id) const;
    void ResumeDue(bool endOfFrame);

    std::vector<std::unique_ptr<Running>> running_;  ///< In order of id.
    uint64_t lastId_ = 0;
};

}  // namespace Engine
