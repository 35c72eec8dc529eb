/*
 * Turns changes of a component's state into notices, and ties its routines to its life. Refresh is
 * the centre: it compares what the component should be with the flags awoken_ and running_ and
 * sends the notice that is due, and both SetEnabled and TearDown go through it. Routines go to the
 * RoutineRunner under one of three kinds, and the kind decides what ends them: Refresh stops
 * ordinary ones on an inactive object, while delayed calls and lasting routines go on until
 * TearDown.
 */
#include "platform/scene/component.h"

#include "platform/runtime/local.h"
#include "platform/runtime/routine_runner.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/update_lists.h"

namespace Engine {

namespace {

// Both parameters are taken by value, so the coroutine keeps its own copies across the wait.
Routine CallAfter(float delay, std::function<void()> action) {
    co_await Seconds{delay};
    action();
}

}  // namespace

Transform& Component::GetTransform() const {
    return sceneObject_->GetTransform();
}

const std::string& Component::Name() const {
    return sceneObject_->Name();
}

void Component::SetName(std::string name) {
    sceneObject_->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before the component is attached only the flag is kept, since Refresh follows sceneObject_.
    if (sceneObject_) Refresh();
}

// Each notice may change the state again, so it is read afresh after each.
void Component::Refresh() {
    const auto isActive = [this] { return !IsDying() && sceneObject_->IsActiveInHierarchy(); };
    if (isActive() && !awoken_) {
        awoken_ = true;
        Guard([this] { Awake(); });
    }

    if (const bool shouldRun = isActive() && enabled_; shouldRun != running_) {
        // The flag changes before the notice goes out. An OnEnable that calls SetEnabled(false)
        // thus finds running_ true, and the nested Refresh sends its OnDisable.
        running_ = shouldRun;
        if (shouldRun) Local<UpdateLists>().Enlist(*this);
        Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
    }
    if (!isActive()) StopAllRoutines();
}

void Component::TearDown() {
    // For a dying component this sends the OnDisable still owed and stops ordinary routines,
    // before Object::TearDown runs.
    Refresh();
    if (awoken_) Object::TearDown();
    CancelDelayedCalls();
    if (hasRoutines_) Local<RoutineRunner>().StopAll(*this, RoutineRunner::Kind::Lasting);
    // The transform stays listed, for those who still hold the object in this frame.
    if (this != &GetTransform()) std::erase(sceneObject_->components_, this);
    SceneObject::NoteComponentsChanged();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (IsDying() || !sceneObject_->IsActiveInHierarchy()) {
        Debug::LogError(fmt::format("A routine cannot start on the inactive object '{}'", Name()));
        return {};
    }
    // Lets the stop functions skip the runner for a component that never started anything.
    hasRoutines_ = true;
    return Local<RoutineRunner>().Start(*this, RoutineRunner::Kind::Routine, std::move(routine));
}

RoutineId Component::StartLastingRoutine(Routine routine) {
    if (IsDying()) return {};
    hasRoutines_ = true;
    return Local<RoutineRunner>().Start(*this, RoutineRunner::Kind::Lasting, std::move(routine));
}

RoutineId Component::CallLater(float delay, std::function<void()> action) {
    if (IsDying()) return {};
    hasRoutines_ = true;
    return Local<RoutineRunner>().Start(*this, RoutineRunner::Kind::DelayedCall, CallAfter(delay, std::move(action)));
}

void Component::StopRoutine(RoutineId id) {
    Local<RoutineRunner>().Stop(id);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return Local<RoutineRunner>().IsRunning(id);
}

void Component::StopAllRoutines() {
    if (hasRoutines_) Local<RoutineRunner>().StopAll(*this, RoutineRunner::Kind::Routine);
}

void Component::CancelDelayedCalls() {
    if (hasRoutines_) Local<RoutineRunner>().StopAll(*this, RoutineRunner::Kind::DelayedCall);
}

}  // namespace Engine
