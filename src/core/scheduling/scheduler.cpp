/*
 * Advances a list of timers by each frame's game time and calls those that are due. Handlers may
 * add or remove timers while the list is being walked, so Request then stores the change in
 * pendings_, and Update replays the changes in order afterwards.
 */
#include "core/scheduling/scheduler.h"

#include <algorithm>

#include "platform/diagnostics/debug.h"
#include "platform/runtime/time.h"

namespace Framework {

void Scheduler::AddListener(const ScheduleHandler& handler, float interval) {
    if (!HasListener(handler)) Request({{handler, interval}, true});
}

void Scheduler::RemoveListener(const ScheduleHandler& handler) {
    Request({{handler}, false});
}

bool Scheduler::HasListener(const ScheduleHandler& handler) const {
    // The newest pending change decides. A handler removed and added again during one dispatch
    // counts as present, whatever listeners_ still holds.
    const auto lastRequest = std::find_if(pendings_.rbegin(), pendings_.rend(),
                                          [&](const Change& change) { return change.entry.handler == handler; });
    if (lastRequest != pendings_.rend()) return lastRequest->isInsertion;
    return std::ranges::count(listeners_, handler, &SchedulerEntry::handler) > 0;
}

void Scheduler::Update() {
    isDispatching_ = true;
    // A failing handler ends this frame's dispatch, but the changes asked for until then still count.
    Engine::Guard([this] { Tick(Engine::Time::DeltaTime()); });
    // Cleared before the replay; otherwise Request would put each change straight back into
    // pendings_.
    isDispatching_ = false;
    for (Change& change : std::exchange(pendings_, {})) Request(std::move(change));
}

void Scheduler::Tick(float deltaTime) {
    for (SchedulerEntry& entry : listeners_) {
        entry.elapsed += deltaTime;
        // With an interval of 1 and frames of 0.4, the timer reaches 1.2 and fires on the third
        // frame; the extra 0.2 is not carried over.
        if (entry.elapsed > entry.interval) {
            entry.elapsed = 0;
            entry.handler();
        }
    }
}

void Scheduler::Request(Change change) {
    if (isDispatching_) {
        pendings_.push_back(std::move(change));
    } else if (change.isInsertion) {
        listeners_.push_back(std::move(change.entry));
    } else {
        std::erase_if(listeners_, [&](const SchedulerEntry& entry) { return entry.handler == change.entry.handler; });
    }
}

}  // namespace Framework
