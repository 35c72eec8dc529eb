/*
 * Declares the scene's classes to the registry, so that scripts can reach objects, components and
 * transforms by name. BindScene goes from the base class down: Object, then SceneObject and
 * Component, then Transform, with the layer functions last. Members that a scene object and a
 * component share are written once, in a template that OwnerOf adapts to either. A script names a
 * component type at run time, as a ClassInfo, so the lookups gather components of every type and
 * then filter them.
 */
#include "platform/scene/bindings.h"

#include "platform/binding/registry.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace Engine {

namespace {

using Components = std::vector<Component*>;

// The list is taken by value, so the filter never touches one that an object holds. Order is kept:
// if the first and third of three components match, those two are left in that order.
Components OfClass(Components components, const ClassInfo& type) {
    std::erase_if(components, [&](Component* component) { return !type.IsInstance(*component); });
    return components;
}

// Null when nothing matched. The result is the component's own address, so it does not depend on
// the temporary list it was taken from.
Component* First(const Components& components) {
    return components.empty() ? nullptr : components.front();
}

Component& AddComponent(SceneObject& object, const ClassInfo& type) {
    // Without this check, a class whose `component` is null would be dereferenced below.
    if (!type.component) throw Error("{} is not a component that can be added", type.name);
    return object.AddComponent(*type.component);
}

// The overload is chosen at compile time, so the shared members can write OwnerOf(self) whether
// self is the object or one of its components.
SceneObject& OwnerOf(SceneObject& object) {
    return object;
}
SceneObject& OwnerOf(Component& component) {
    return component.GetSceneObject();
}

/// What a scene object and each of its components both answer.
template <class T>
void DeclareOwnerMembers(ClassBuilder<T>& builder) {
    // The plural and the singular lookup both use this, so they search alike and differ only in
    // how much they return. Defaults(false) fills in includeInactive for both.
    const auto inChildren = [](T& self, const ClassInfo& type, bool includeInactive) {
        return OfClass(OwnerOf(self).template GetComponentsInChildren<Component>(includeInactive), type);
    };
    builder.ReadOnly("gameObject", [](T& self) -> SceneObject& { return OwnerOf(self); })
        .ReadOnly("transform", [](T& self) -> Transform& { return self.GetTransform(); })
        .Method("GetComponent",
                [](T& self, const ClassInfo& type) { return First(OfClass(OwnerOf(self).Components(), type)); })
        .Method("GetComponents",
                [](T& self, const ClassInfo& type) { return OfClass(OwnerOf(self).Components(), type); })
        .Method("GetComponentsInChildren", inChildren, Defaults(false))
        .Method(
            "GetComponentInChildren",
            [inChildren](T& self, const ClassInfo& type, bool includeInactive) {
                return First(inChildren(self, type, includeInactive));
            },
            Defaults(false))
        .Method("GetComponentInParent",
                [](T& self, const ClassInfo& type) {
                    Component* found = nullptr;
                    // The search starts at the object itself and climbs towards the root, stopping
                    // at the first level with a match. If both the parent and the grandparent have
                    // one, the parent's is returned; if no level has, the result stays null.
                    for (Transform* level = &self.GetTransform(); level && !found; level = level->Parent())
                        found = First(OfClass(level->GetSceneObject().Components(), type));
                    return found;
                })
        .Method("SendMessage", [](T& self, std::string_view message,
                                  const Value& argument) { OwnerOf(self).SendMessage(message, argument); })
        .Method("BroadcastMessage", [](T& self, std::string_view message, const Value& argument) {
            OwnerOf(self).BroadcastMessage(message, argument);
        });
}

// IsAlive takes the handle itself, because it must also answer for an object that is gone, where a
// reference would have nothing to bind to. The three Instantiate entries differ in their
// parameters: the first clones any Object, the others take a SceneObject and where to put it. The
// FindObject functions search components only, so they do not return scene objects.
void BindObject(Registry& registry) {
    registry.Class<Object>("Engine.Object")
        .Property("name", &Object::Name, &Object::SetName, kScripts)
        .Method("GetInstanceID", &Object::InstanceId)
        .Method("IsAlive", [](const Handle<Object>& object) { return static_cast<bool>(object); })
        .Static(
            "Destroy", [](Object& object, float delay) { Destroy(&object, delay); }, Defaults(0))
        .Static("DestroyImmediate", [](Object& object) { DestroyImmediate(&object); })
        .Static("Instantiate", [](Object& original) -> Object& { return original.Clone(); })
        .Static(
            "Instantiate",
            [](SceneObject& original, Transform* parent, bool keepWorldPose) -> SceneObject& {
                return Instantiate(original, parent, keepWorldPose);
            },
            Defaults(false))
        .Static("Instantiate",
                [](SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) -> SceneObject& {
                    return Instantiate(original, position, rotation, parent);
                })
        .Static("DontDestroyOnLoad", [](SceneObject& object) { object.KeepAcrossScenes(); })
        .Static("FindObjectOfType",
                [](const ClassInfo& type) { return First(OfClass(Scene::Get().FindAll<Component>(), type)); })
        .Static("FindObjectsOfType",
                [](const ClassInfo& type) { return OfClass(Scene::Get().FindAll<Component>(), type); });
}

// AddComponent is bound to the checking function above, not directly to SceneObject's own member.
void BindSceneObject(Registry& registry) {
    registry.Class<SceneObject, Object>("Engine.SceneObject")
        .Static("New", &SceneObject::New, Defaults("New Object", nullptr))
        .Static("Find", &SceneObject::Find)
        .Static("FindAllWithTag", &SceneObject::FindAllWithTag)
        .With(DeclareOwnerMembers<SceneObject>)
        .Method("AddComponent", &AddComponent)
        .Method("SetActive", &SceneObject::SetActive)
        .ReadOnly("activeSelf", &SceneObject::IsActiveSelf)
        .ReadOnly("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer, kScripts)
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag, kScripts)
        .Method("CompareTag", &SceneObject::CompareTag);

    // BindTransform does not repeat these shared members: Transform names Component as its base.
    registry.Class<Component, Object>("Engine.Component")
        .With(DeclareOwnerMembers<Component>)
        .Property("enabled", &Component::IsEnabled, &Component::SetEnabled, kScriptsAndContent)
        .ReadOnly("isActiveAndEnabled", &Component::IsActiveAndEnabled);
}

// Only the local pose is marked for content as well; the world position and rotation, which depend
// on the parents, are marked for scripts alone. The parent property sets through a lambda, because
// SetParent has a further parameter and a member pointer does not carry C++ default arguments.
void BindTransform(Registry& registry) {
    registry.Class<Transform, Component>("Engine.Transform")
        .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition, kScriptsAndContent)
        // The quaternion comes second, so that a clone ends up with the exact rotation.
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, kScriptsAndContent)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation, kScriptsAndContent)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale, kScriptsAndContent)
        .Property("position", &Transform::Position, &Transform::SetPosition, kScripts)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation, kScripts)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles, kScripts)
        .ReadOnly("lossyScale", &Transform::LossyScale)
        .ReadOnly("right", &Transform::Right)
        .ReadOnly("up", &Transform::Up)
        .ReadOnly("forward", &Transform::Forward)
        .Method("LookAt", &Transform::LookAt, Defaults(Vector3::up))
        .Method("Translate", &Transform::Translate)
        .Method("Rotate", &Transform::Rotate)
        .Method("RotateAround", &Transform::RotateAround)
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Method("TransformDirection", &Transform::TransformDirection)
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection)
        .Property(
            "parent", &Transform::Parent, [](Transform& self, Transform* parent) { self.SetParent(parent); }, kScripts)
        .ReadOnly("root", &Transform::Root)
        .ReadOnly("childCount", &Transform::ChildCount)
        .Method("SetParent", &Transform::SetParent, Defaults(true))
        .Method("IsChildOf", &Transform::IsChildOf)
        .Method("GetChild", &Transform::GetChild)
        .Method("Find", &Transform::Find)
        .Method("GetSiblingIndex", &Transform::SiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling);
}

}  // namespace

void BindScene(Registry& registry) {
    BindObject(registry);
    BindSceneObject(registry);
    BindTransform(registry);

    // Each lambda asks for Layers when it is called, not when it is declared, so no reference to
    // it is kept in the registry.
    registry.StaticClass("Engine.LayerMask")
        .Static("NameToLayer", [](std::string_view name) { return Layers::Get().NameToLayer(name); })
        .Static("LayerToName", [](int layer) { return Layers::Get().LayerToName(layer); })
        .Static("GetMask", [](const std::vector<std::string>& names) { return Layers::Get().MaskOf(names); });
}

}  // namespace Engine
