#pragma once

#include "platform/binding/callback.h"
#include "platform/scene/scene_object.h"

namespace Engine {

/// Whether a loaded scene takes the place of the loaded ones or joins them.
enum class LoadSceneMode { Single, Additive };

/// The objects of all loaded scenes, as one hierarchy.
class Scene {
public:
    static Scene& Get();

    /// Copy it before doing anything that sends notices.
    const std::vector<Transform*>& Roots() const { return roots_; }

    /// The scene that new objects belong to.
    const std::string& ActiveName() const { return activeName_; }
    bool IsLoaded(std::string_view name) const;

    /// Makes the children of the template `contents` the roots of the scene `name`, and destroys what is left of the
    /// template. In Single mode every object that is not kept across scenes is destroyed first.
    void Load(const std::string& name, SceneObject& contents, LoadSceneMode mode);
    /// Returns whether that scene was loaded.
    bool Unload(std::string name);
    void DestroyAll();

    /// Brings a template's tree itself, not a copy, into the scene and wakes it.
    void Enter(SceneObject& templateRoot, Transform* parent, bool keepWorldPose);

    /// The components of active objects, in the order of the hierarchy.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        WalkActive([&](SceneObject& object) { return object.AppendComponents(found), true; });
        return found;
    }

    template <class T>
    T* FindFirst() const {
        T* found = nullptr;
        WalkActive([&](SceneObject& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }

    template <class Visit>
    void WalkActive(Visit&& visit) const {
        for (const Transform* root : roots_) {
            const SceneObject& object = root->GetSceneObject();
            if (object.IsActiveInHierarchy() && !object.Walk(false, visit)) return;
        }
    }

    /// With the scene's name, after its objects have awoken and before they start. Each listener is guarded.
    CallbackList<const std::string&> sceneLoaded;

private:
    friend class Transform;

    static void Place(SceneObject& object, const std::string& sceneName);
    template <class Predicate>
    void DestroyRoots(Predicate doomed);

    std::vector<Transform*> roots_;
    std::vector<Transform*> templateRoots_;
    std::string activeName_ = "Untitled";
    std::vector<std::string> loadedNames_;
};

}  // namespace Engine
