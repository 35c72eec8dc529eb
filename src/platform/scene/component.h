#pragma once

#include <cstdint>
#include <functional>

#include "platform/object/object.h"
#include "platform/runtime/routine.h"

namespace Engine {

class SceneObject;
class Transform;
struct ComponentType;

/// When a component hears the quit notice; within one rank, the order is that of the hierarchy.
enum class QuitRank { First, Normal, Last };

/// A piece of behaviour on a scene object, added with the object's `AddComponent`. It is attached only after its
/// constructor has run, so its set-up belongs in `Awake`. Every notice is guarded: an error is logged and ends that
/// notice only.
class Component : public Object {
public:
    SceneObject& GetSceneObject() const { return *sceneObject_; }
    Transform& GetTransform() const;

    /// A component goes by its scene object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    // As SceneObject's; include scene_object.h to use them.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return running_; }
    bool HasAwoken() const { return awoken_; }

    /// Runs the routine up to its first wait. It ends when the component is destroyed or its object is deactivated;
    /// on an inactive object it is refused with an error line.
    RoutineId StartRoutine(Routine routine);
    /// As StartRoutine, but the routine also starts and runs while the object is inactive; it ends with the component.
    /// For work that others wait on, such as loads, which must not stall because a script hid the object.
    RoutineId StartLastingRoutine(Routine routine);
    /// Calls `action` after `delay` seconds of game time, even if the object is inactive by then.
    RoutineId CallLater(float delay, std::function<void()> action);
    /// Ends a routine or cancels a delayed call.
    void StopRoutine(RoutineId id);
    bool IsRoutineRunning(RoutineId id) const;
    void StopAllRoutines();
    void CancelDelayedCalls();

    /// Copies the whole scene object and returns the copy's counterpart of this component.
    Object& Clone() override;
    bool IsSweepable() const override { return false; }
    const ComponentType& Type() const { return *type_; }

    // The notices. OnDestroy, inherited, comes after OnDisable, and only to a component that has awoken.

    /// Once, when the object is first active, with the fields that content sets in place.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which the component is enabled; no update comes before it.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// Once a frame, after the cameras and the UI have been drawn.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    /// These three reach every component of an active object, enabled or not.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual QuitRank GetQuitRank() const { return QuitRank::Normal; }
    /// The object, or one above it, has another parent.
    virtual void OnParentChanged() {}
    /// The object has gained, lost or reordered a child.
    virtual void OnChildrenChanged() {}

protected:
    void TearDown() override;

private:
    friend class SceneObject;
    friend class UpdateLists;

    /// Sends whichever of Awake, OnEnable and OnDisable the component's state calls for.
    void Refresh();

    SceneObject* sceneObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    // Packed so that the place in the frame's list fits where the flags leave room: a component, and with it every
    // class's own members, keeps its size and layout. The frame loop fetches `running_` by its address.
    bool running_ = false, enabled_ = true;
    bool awoken_ : 1 = false, listed_ : 1 = false, hasRoutines_ : 1 = false;
    uint32_t updateIndex_ = UINT32_MAX;  ///< Its place among the components that the frame updates.
};

/// A per-frame notice of one class, called on a component of exactly that class.
using Notice = void (*)(Component&);

/// How to make a component of some class, and its per-frame notices: each null where the class keeps Component's own,
/// which does nothing. A notice is called through these, not through the object's table of virtual functions, so that
/// the frame loop reads only the cache lines of a component that hold its state.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    Notice fixedUpdate, update, lateUpdate, gui;
};

namespace Detail {

/// Naming an inherited member gives a pointer into Component; naming an override gives another type. The overrides of
/// the per-frame notices are public, as Component's are, since the frame loop calls them by their class's name.
template <class Pointer>
concept Inherited = std::same_as<Pointer, void (Component::*)()>;

/// T's own notice, or null where T inherits Component's. The call names T's member, so it is not a virtual call:
/// `create` makes every component of this type as a T.
template <class T, auto call, class Pointer>
constexpr Notice NoticeOf() {
    if constexpr (Inherited<Pointer>) {
        return nullptr;
    } else {
        return [](Component& component) { call(static_cast<T&>(component)); };
    }
}

}  // namespace Detail

template <class T>
inline constexpr ComponentType kComponentType{
    .create = [] { return std::unique_ptr<Component>(new T); },
    .fixedUpdate = Detail::NoticeOf<T, [](T& component) { component.T::FixedUpdate(); }, decltype(&T::FixedUpdate)>(),
    .update = Detail::NoticeOf<T, [](T& component) { component.T::Update(); }, decltype(&T::Update)>(),
    .lateUpdate = Detail::NoticeOf<T, [](T& component) { component.T::LateUpdate(); }, decltype(&T::LateUpdate)>(),
    .gui = Detail::NoticeOf<T, [](T& component) { component.T::OnGUI(); }, decltype(&T::OnGUI)>(),
};

}  // namespace Engine
