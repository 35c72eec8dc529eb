#pragma once

#include "platform/scene/scene_object.h"

// Helpers for native code, which take the object that they work on first. The searches give null, without a log,
// when nothing is found. For a component class that is known at compile time, see SceneObject::GetOrAddComponent.
namespace Velk {

class SceneObjectExtensionMethods {
public:
    using SceneObject = Engine::SceneObject;

    static Engine::Component& GetOrAddComponent(SceneObject& object, const Engine::ClassInfo& type);
    static void RemoveComponent(SceneObject& object, const Engine::ClassInfo& type);
    static Engine::Component* GetComponentByPath(SceneObject& object, std::string_view path,
                                                 const Engine::ClassInfo& type);
    static SceneObject* FindChild(SceneObject& object, std::string_view path);
    static void SetParent(SceneObject& object, SceneObject& parent, bool worldPositionStays = true);
    /// Also sets the descendants that are active in the hierarchy; the others keep their layer.
    static void SetLayer(SceneObject& object, int layer);
};

class ComponentExtensionMethod {
public:
    static Engine::Component& GetOrAddComponent(Engine::Component& sibling, const Engine::ClassInfo& type);
};

class TransformExtensionMethods {
public:
    using Transform = Engine::Transform;

    static void ResetTRS(Transform& transform);
    /// Also zeroes a UI rectangle's anchored position.
    static void ResetTRSRect(Transform& transform);

    /// These search depth first, inactive objects too. Only `FindInChildren` leaves the transform itself out.
    static Transform* FindInChildren(Transform& transform, std::string_view name);
    static Transform* FindChildByName(Transform& transform, std::string_view name);
    static std::vector<Transform*> FindChildrenByName(Transform& transform, std::string_view name);

    static Engine::Component* GetComponentByPath(Transform& transform, std::string_view path,
                                                 const Engine::ClassInfo& type);
};

}  // namespace Velk
