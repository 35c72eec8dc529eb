#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace Framework {

/// Everyday work on the scene hierarchy. "Recursively" includes inactive descendants.
class SceneObjectUtil {
public:
    using SceneObject = Engine::SceneObject;
    using Root = Engine::Handle<SceneObject>;
    using Name = const std::optional<std::string>&;

    static SceneObject& Clone(SceneObject& original, Name name = {});
    /// The child keeps its local pose, not its place in the world.
    static SceneObject& AddChildToParent(SceneObject& parent, SceneObject& child, Name childName = {});
    static SceneObject& AddNewChildToParent(SceneObject& parent, Name childName = {});
    static SceneObject& AddTemplateChildToParent(SceneObject& parent, SceneObject& original, Name childName = {});

    /// A UI element leaves its parent and the screen at once and is destroyed 0.3 seconds later; anything else is
    /// destroyed at the end of the frame. An absent object is ignored.
    static void Destroy(const Engine::Handle<Engine::Object>& object);
    /// Detaches all children and destroys them: as UI elements if the parent is one.
    static void ClearChildren(SceneObject& parent);
    /// Resets the local pose.
    static void Reset(SceneObject& object);

    /// Null for an absent object.
    static Engine::Component* AddComponentOnce(const Root& object, const Engine::ClassInfo& type);
    template <class T>
    static T* AddComponentOnce(const Root& object) {
        return object ? &object->GetOrAddComponent<T>() : nullptr;
    }

    template <class T>
    static void RemoveComponent(SceneObject& object) {
        Engine::Destroy(object.GetComponent<T>());
    }

    /// The searches give null when nothing is found; an absent root also logs an error.
    static SceneObject* FindChild(const Root& root, std::string_view name);
    static SceneObject* FindOffspring(const Root& root, std::string_view path);
    static Engine::Component* FindOffspringComponent(const Root& root, const Engine::ClassInfo& type,
                                                     std::string_view path);

    template <class T>
    static T* FindChildComponent(const Root& root, std::string_view name) {
        const SceneObject* child = FindChild(root, name);
        return child ? child->GetComponent<T>() : nullptr;
    }

    template <class T>
    static T* FindOffspringComponent(const Root& root, std::string_view path) {
        const SceneObject* offspring = FindOffspring(root, path);
        return offspring ? offspring->GetComponent<T>() : nullptr;
    }

    static std::vector<SceneObject*> GetChildren(SceneObject& root);

    /// An absent root is ignored.
    static void SetLayerRecursively(const Root& root, int layer);
    static void SetTagRecursively(SceneObject& root, const std::string& tag);

    /// Switches every renderer of the tree, those of inactive objects too.
    static void SetVisible(SceneObject& root, bool isVisible);
    /// Tints each renderer's own copy of its material; shared materials stay as they are.
    static void SetRendererMaterialColor(SceneObject& root, Engine::Color color);
    /// Kills the tweens of the tree's active renderers and their materials, and then those of the root's transform.
    static void ClearAllTween(SceneObject& root, bool complete = false);
};

}  // namespace Framework
