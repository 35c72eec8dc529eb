#pragma once

#include <string_view>
#include <vector>

#include "platform/binding/value.h"
#include "platform/diagnostics/debug.h"
#include "platform/scene/transform.h"

namespace Engine {

/// A named node of the scene, or of a template, that carries components.
///
/// The searches take a component class or any interface that components implement. They go through the object itself
/// and then its descendants, depth first, and through each object's components in the order added.
class SceneObject final : public Object {
public:
    /// An active object in the scene. Under a parent it starts at the parent's origin.
    static SceneObject& New(std::string name = "New Object", Transform* parent = nullptr);
    /// The root of a template: a tree outside the scene, never active, that is there to be instantiated.
    static SceneObject& NewTemplate(std::string name);

    /// The first active object with that name or path. A path may start at any depth, or with "/" at a root.
    static SceneObject* Find(std::string_view path);
    /// Raises for a tag that is not defined.
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

    Transform& GetTransform() const { return static_cast<Transform&>(*components_.front()); }
    void SetName(std::string name) override;

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    /// Raises outside 0 to 31.
    void SetLayer(int layer);
    const std::string& Tag() const { return tag_; }
    /// Both raise for a tag that is not defined.
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    bool IsTemplate() const;
    /// The scene whose unloading destroys this object: its root's. Empty for one that is kept across loads.
    const std::string& SceneName() const;
    /// Keeps the object's whole tree, from its root, when scenes are replaced or unloaded.
    void KeepAcrossScenes();

    /// On an active object, Awake and OnEnable run inside this call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(kComponentType<T>));
    }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// The transform comes first. Copy it before doing anything that sends notices.
    const std::vector<Component*>& Components() const { return components_; }
    /// Rises whenever any object takes a component, its transform among them, or loses one: what an object's first
    /// component of a kind is can have changed only when it has risen.
    static uint64_t ComponentsVersion();

    template <class T>
    T* GetComponent() const {
        for (Component* component : components_) {
            if (T* found = Cast<T>(component)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// The object itself is always searched; descendants that are switched off only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](SceneObject& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Walk(includeInactive, [&](SceneObject& object) { return object.AppendComponents(found), true; });
        return found;
    }

    /// Starts at the object itself.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* level = &GetTransform(); level; level = level->Parent()) {
            const SceneObject& object = level->GetSceneObject();
            if (T* found = includeInactive || object.activeInHierarchy_ ? object.GetComponent<T>() : nullptr)
                return found;
        }
        return nullptr;
    }

    /// Visits the object and its descendants until `visit` returns false. It must not change the hierarchy.
    template <class Visit>
    bool Walk(bool includeInactive, Visit&& visit) const {
        if (!visit(const_cast<SceneObject&>(*this))) return false;
        for (const Transform* child : GetTransform().Children()) {
            const SceneObject& object = child->GetSceneObject();
            if ((includeInactive || object.activeSelf_) && !object.Walk(includeInactive, visit)) return false;
        }
        return true;
    }

    /// Calls `notice(listener)`, guarded, on each active and enabled component that implements Listener.
    template <class Listener, class Notice>
    void Notify(Notice&& notice) const {
        for (Listener* listener : GetComponents<Listener>()) {
            if (dynamic_cast<Component*>(listener)->IsActiveAndEnabled()) Guard([&] { notice(*listener); });
        }
    }

    /// Calls the declared message on each component that has it, guarded, if the object is active. Returns whether
    /// any had it. `SendMessage` logs an error when none did; `BroadcastMessage` also reaches the descendants.
    bool TrySendMessage(std::string_view message, const Value& argument = {}) const;
    void SendMessage(std::string_view message, const Value& argument = {}) const;
    void BroadcastMessage(std::string_view message, const Value& argument = {}) const;

    /// Instantiate(*this).
    Object& Clone() override;
    bool IsSweepable() const override;

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    explicit SceneObject(std::string name);

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (Component* component : components_) {
            if (T* match = Cast<T>(component)) found.push_back(match);
        }
    }

    void TearDown() override;
    Component& Attach(const ComponentType& type);
    static void NoteComponentsChanged();
    static void Refresh(const std::vector<Component*>& components);
    void RefreshActivity();
    void UpdateActivity(std::vector<Component*>& affected);
    void NotifyAwoken(void (Component::*notice)(), bool descendantsToo) const;
    SceneObject& Root() const;

    std::vector<Component*> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // These two mean something on a root only.
    bool isTemplate_ = false;
    std::string sceneName_;
};

/// Copies a template or a scene object, with its descendants, into the scene; the copy's name ends in "(Clone)".
/// The copies get what content may set, and references within the tree point to the copies.
SceneObject& Instantiate(SceneObject& original, Transform* parent = nullptr, bool keepWorldPose = false);
SceneObject& Instantiate(SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
/// The same copy, under the original's name, as a template: to be adjusted before it enters the scene.
SceneObject& CopyAsTemplate(SceneObject& original);

template <class T>
T* Component::GetComponent() const {
    return sceneObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return sceneObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return sceneObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
