/*
 * Finds, adds and removes components by runtime class info, and searches or resets transforms.
 * ComponentOf decides which component matches a class, and the lookups by path first resolve the
 * object through Transform::Find. The component and transform versions of these calls forward to
 * the scene object versions, so a change to the matching reaches them all.
 */
#include "core/scene/extension_methods.h"

#include "platform/binding/class_info.h"
#include "platform/ui/rects/rect_transform.h"

namespace Velk {

using namespace Engine;

namespace {

// When several components match, the first in the object's own order wins.
Component* ComponentOf(const SceneObject& object, const ClassInfo& type) {
    for (Component* component : object.Components()) {
        if (type.IsInstance(*component)) return component;
    }
    return nullptr;
}

}  // namespace

Component& SceneObjectExtensionMethods::GetOrAddComponent(SceneObject& object, const ClassInfo& type) {
    if (Component* existing = ComponentOf(object, type)) return *existing;
    // Checked after the lookup, so a class that cannot be added still works if the object already
    // has a match.
    if (!type.component) throw Error("{} is not a component that can be added", type.name);
    return object.AddComponent(*type.component);
}

void SceneObjectExtensionMethods::RemoveComponent(SceneObject& object, const ClassInfo& type) {
    // Takes away the first match only; further components of the class stay.
    Destroy(ComponentOf(object, type));
}

Component* SceneObjectExtensionMethods::GetComponentByPath(SceneObject& object, std::string_view path,
                                                           const ClassInfo& type) {
    const SceneObject* found = FindChild(object, path);
    return found ? ComponentOf(*found, type) : nullptr;
}

SceneObject* SceneObjectExtensionMethods::FindChild(SceneObject& object, std::string_view path) {
    const Transform* found = object.GetTransform().Find(path);
    return found ? &found->GetSceneObject() : nullptr;
}

void SceneObjectExtensionMethods::SetParent(SceneObject& object, SceneObject& parent, bool worldPositionStays) {
    object.GetTransform().SetParent(&parent.GetTransform(), worldPositionStays);
}

void SceneObjectExtensionMethods::SetLayer(SceneObject& object, int layer) {
    object.SetLayer(layer);
    // An inactive object has no descendants that are active in the hierarchy, so there is nothing
    // to walk.
    if (object.IsActiveInHierarchy())
        object.Walk(false, [&](SceneObject& active) { return active.SetLayer(layer), true; });
}

Component& ComponentExtensionMethod::GetOrAddComponent(Component& sibling, const ClassInfo& type) {
    return SceneObjectExtensionMethods::GetOrAddComponent(sibling.GetSceneObject(), type);
}

void TransformExtensionMethods::ResetTRS(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    // Scale needs an explicit one, since the zero vector used for the position would shrink the
    // object to nothing.
    transform.SetLocalScale(Vector3::one);
}

void TransformExtensionMethods::ResetTRSRect(Transform& transform) {
    ResetTRS(transform);
    // Comes last because the local and the anchored position both place a rectangle, and the
    // anchored one has to hold.
    if (auto* rect = Cast<RectTransform>(&transform)) rect->SetAnchoredPosition({});
}

// Takes turns with FindChildByName, finishing one child's whole branch before the next child. If
// the first child holds a B and the second child is itself called B, the inner one is found.
Transform* TransformExtensionMethods::FindInChildren(Transform& transform, std::string_view name) {
    for (Transform* child : transform.Children()) {
        if (Transform* found = FindChildByName(*child, name)) return found;
    }
    return nullptr;
}

Transform* TransformExtensionMethods::FindChildByName(Transform& transform, std::string_view name) {
    return transform.Name() == name ? &transform : FindInChildren(transform, name);
}

std::vector<Transform*> TransformExtensionMethods::FindChildrenByName(Transform& transform, std::string_view name) {
    auto found = transform.GetSceneObject().GetComponentsInChildren<Transform>(true);
    // The starting transform is among the candidates, so it is kept too if its name matches.
    std::erase_if(found, [&](const Transform* candidate) { return candidate->Name() != name; });
    return found;
}

Component* TransformExtensionMethods::GetComponentByPath(Transform& transform, std::string_view path,
                                                         const ClassInfo& type) {
    return SceneObjectExtensionMethods::GetComponentByPath(transform.GetSceneObject(), path, type);
}

}  // namespace Velk
