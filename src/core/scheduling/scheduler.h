#pragma once

#include "core/singletons/singleton_spawning_component.h"
#include "platform/binding/callback.h"

namespace Framework {

/// Timers are keyed by their handler, so make it from an object and a method: `{this, &Downloader::Tick}`.
using ScheduleHandler = Engine::Callback<>;

/// Interval timers in game time. A timer fires once its interval has been exceeded and then starts again from 0, so
/// at most once a frame. What handlers add or remove takes effect when that frame's timers have all run.
class Scheduler final : public SingletonSpawningComponent<Scheduler> {
public:
    /// Changes nothing, not even the interval, if the handler has a timer already.
    void AddListener(const ScheduleHandler& handler, float interval);
    void RemoveListener(const ScheduleHandler& handler);
    bool HasListener(const ScheduleHandler& handler) const;

    void Update() override;

private:
    struct SchedulerEntry {
        ScheduleHandler handler;
        float interval = 0;
        float elapsed = 0;
    };

    struct Change {
        SchedulerEntry entry;
        bool isInsertion;
    };

    void Tick(float deltaTime);
    void Request(Change change);

    std::vector<SchedulerEntry> listeners_;
    std::vector<Change> pendings_;
    bool isDispatching_ = false;
};

}  // namespace Framework
