/*
 * Keeps the started routines and, twice a frame, resumes those whose wait is over. Start runs a
 * routine at once up to its first wait; from then on both passes go through ResumeDue, which asks
 * IsDue, calls Resume and finally removes the stopped entries. Stopping only marks an entry and
 * frees its coroutine, so the entries keep their places while a pass is running.
 */
#include "platform/runtime/routine_runner.h"

#include <algorithm>
#include <optional>

#include "platform/diagnostics/debug.h"
#include "platform/runtime/time.h"

namespace Engine {

struct RoutineRunner::Running {
    bool IsDue(bool endOfFrame) const {
        using enum Detail::RoutineWait::Kind;
        // End-of-frame waits come due only in the end-of-frame pass, the other kinds only in the
        // pass after the updates.
        if (wait.kind == EndOfFrame || endOfFrame) return wait.kind == EndOfFrame && endOfFrame;
        // Started or resumed in frame 5, a routine is due here in frame 6 at the earliest, even
        // with Seconds{0}.
        if (lastFrame == Time::FrameCount()) return false;
        switch (wait.kind) {
            case GameTime: return !(Time::PreciseGameTime() < wait.deadline);
            case RealTime: return !(Time::PreciseRealTime() < wait.deadline);
            case Operation: return wait.operation->IsDone();
            default: return true;
        }
    }

    void Resume() {
        lastFrame = Time::FrameCount();
        wait.operation.reset();
        executing = true;
        wait.resumePoint.resume();
        executing = false;
        if (routine->IsDone()) Guard([this] { routine->RethrowError(); });
        if (stopped || !routine || routine->IsDone()) Stop();
    }

    /// A routine that is stopped from within runs on to its next wait.
    void Stop() {
        stopped = true;
        if (executing || !routine) return;
        // The member is emptied before the coroutine is destroyed, so a destructor in its frame
        // that calls Stop again finds nothing left to end.
        const Routine ending = std::move(*routine);
        routine.reset();
    }

    RoutineId id;
    const Component* owner;
    Kind kind;
    std::optional<Routine> routine;
    Detail::RoutineWait wait;
    int lastFrame = 0;
    bool executing = false, stopped = false;
};

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

RoutineId RoutineRunner::Start(Component& owner, Kind kind, Routine routine) {
    running_.emplace_back(new Running{RoutineId{++lastId_}, &owner, kind, std::move(routine)});
    // The entry is on the heap, so this reference holds even if the routine starts others and the
    // vector grows.
    Running& started = *running_.back();
    started.routine->Attach(started.wait);
    started.Resume();
    return started.id;
}

RoutineRunner::Running* RoutineRunner::Find(RoutineId id) const {
    // Ids only grow and new entries go at the back, so the list is sorted for a binary search.
    const auto found = std::ranges::lower_bound(running_, id, {}, [](const auto& entry) { return entry->id; });
    return found != running_.end() && (*found)->id == id && !(*found)->stopped ? found->get() : nullptr;
}

void RoutineRunner::Stop(RoutineId id) {
    if (Running* entry = Find(id)) entry->Stop();
}

void RoutineRunner::StopAll(const Component& owner, Kind kind) {
    for (size_t i = 0; i < running_.size(); ++i) {
        if (running_[i]->owner == &owner && running_[i]->kind == kind) running_[i]->Stop();
    }
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return Find(id) != nullptr;
}

void RoutineRunner::ResumeAfterUpdate() {
    ResumeDue(false);
}

void RoutineRunner::ResumeAtEndOfFrame() {
    ResumeDue(true);
}

void RoutineRunner::ResumeDue(bool endOfFrame) {
    // Those started during the pass wait for the next one.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        Running& entry = *running_[i];
        bool due = false;
        if (!entry.stopped && !Guard([&] { due = entry.IsDue(endOfFrame); })) entry.Stop();
        if (due && !entry.stopped) entry.Resume();
    }
    std::erase_if(running_, [](const auto& entry) { return entry->stopped; });
}

}  // namespace Engine
