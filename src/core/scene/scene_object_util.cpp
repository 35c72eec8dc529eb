/*
 * Creates, parents, searches, changes and destroys scene objects for scripts. Calls that take a
 * Root accept an empty handle and answer null or do nothing, while those that take a reference
 * need a live object. UI elements are hidden at once and destroyed after a delay, whereas other
 * objects go directly to Engine::Destroy. The creating and parenting calls end in Named, which
 * applies the optional name.
 */
#include "core/scene/scene_object_util.h"

#include "core/logging/clogger.h"
#include "core/scene/extension_methods.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/rects/rect_transform.h"

namespace Framework {

using namespace Engine;
using Velk::SceneObjectExtensionMethods;

namespace {

constexpr float kUiDestroyDelay = 0.3f;

bool IsUiElement(const SceneObject& object) {
    return Cast<RectTransform>(&object.GetTransform()) != nullptr;
}

// Deactivating comes first, so that the element is not seen while its delayed destruction is
// pending.
void RetireUiElement(SceneObject& element) {
    element.SetActive(false);
    Engine::Destroy(&element, kUiDestroyDelay);
}

// Logs an empty root, so that it can be told from a child that is merely missing, which gives null
// without a log. The name serves only the message.
bool CanSearch(const Handle<SceneObject>& root, std::string_view name) {
    if (!root) CLogger::LogError(fmt::format("SceneObject FindChild root null:{}@the root is nil or destroyed", name));
    return static_cast<bool>(root);
}

// Without a name the object keeps the one it has.
SceneObject& Named(SceneObject& object, const std::optional<std::string>& name) {
    if (name) object.SetName(*name);
    return object;
}

}  // namespace

SceneObject& SceneObjectUtil::Clone(SceneObject& original, Name name) {
    return Named(Instantiate(original), name);
}

SceneObject& SceneObjectUtil::AddChildToParent(SceneObject& parent, SceneObject& child, Name childName) {
    // False keeps the local placement: a child at local (10, 0, 0) is still there under the new
    // parent, even if that moves it in the world.
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return Named(child, childName);
}

SceneObject& SceneObjectUtil::AddNewChildToParent(SceneObject& parent, Name childName) {
    return AddChildToParent(parent, SceneObject::New(), childName);
}

SceneObject& SceneObjectUtil::AddTemplateChildToParent(SceneObject& parent, SceneObject& original, Name childName) {
    // The copy is made without a name and gets its name once it has its parent.
    return AddChildToParent(parent, Clone(original), childName);
}

void SceneObjectUtil::Destroy(const Handle<Object>& object) {
    SceneObject* element = Cast<SceneObject>(object.Get());
    // A component fails the cast, so it is destroyed here without the delay, even when it sits on
    // a UI element.
    if (!element || !IsUiElement(*element)) return Engine::Destroy(object.Get());
    // Detached now, so that the parent does not count the element among its children during the
    // delay.
    element->GetTransform().SetParent(nullptr, false);
    RetireUiElement(*element);
}

void SceneObjectUtil::ClearChildren(SceneObject& parent) {
    // A separate list, so that nothing done to the children can disturb the loop over them.
    const std::vector<SceneObject*> children = GetChildren(parent);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // The parent's transform, not the child's, decides how all the children go.
        IsUiElement(parent) ? RetireUiElement(**child) : Engine::Destroy(*child);
    }
    // Retired children still exist until their delay ends, so detaching is what leaves the parent
    // empty on return.
    parent.GetTransform().DetachChildren();
}

void SceneObjectUtil::Reset(SceneObject& object) {
    Velk::TransformExtensionMethods::ResetTRS(object.GetTransform());
}

Component* SceneObjectUtil::AddComponentOnce(const Root& object, const ClassInfo& type) {
    return object ? &SceneObjectExtensionMethods::GetOrAddComponent(*object, type) : nullptr;
}

SceneObject* SceneObjectUtil::FindChild(const Root& root, std::string_view name) {
    if (!CanSearch(root, name)) return nullptr;
    // Looks at direct children only and takes the first with exactly this name; FindOffspring
    // follows a path instead.
    for (const Transform* child : root->GetTransform().Children()) {
        if (child->Name() == name) return &child->GetSceneObject();
    }
    return nullptr;
}

SceneObject* SceneObjectUtil::FindOffspring(const Root& root, std::string_view path) {
    return CanSearch(root, path) ? SceneObjectExtensionMethods::FindChild(*root, path) : nullptr;
}

Component* SceneObjectUtil::FindOffspringComponent(const Root& root, const ClassInfo& type, std::string_view path) {
    return CanSearch(root, path) ? SceneObjectExtensionMethods::GetComponentByPath(*root, path, type) : nullptr;
}

std::vector<SceneObject*> SceneObjectUtil::GetChildren(SceneObject& root) {
    std::vector<SceneObject*> children;
    for (const Transform* child : root.GetTransform().Children()) children.push_back(&child->GetSceneObject());
    return children;
}

void SceneObjectUtil::SetLayerRecursively(const Root& root, int layer) {
    // True takes in inactive objects as well, unlike SceneObjectExtensionMethods::SetLayer.
    if (root) root->Walk(true, [&](SceneObject& object) { return object.SetLayer(layer), true; });
}

void SceneObjectUtil::SetTagRecursively(SceneObject& root, const std::string& tag) {
    root.Walk(true, [&](SceneObject& object) { return object.SetTag(tag), true; });
}

void SceneObjectUtil::SetVisible(SceneObject& root, bool isVisible) {
    // Switches the renderers and not the objects, so the other components keep running while
    // nothing is drawn.
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(isVisible);
}

void SceneObjectUtil::SetRendererMaterialColor(SceneObject& root, Color color) {
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(true)) {
        // Colours the renderer's own copy, so that other objects with the same shared material
        // keep their colour.
        if (Material* material = renderer->OwnMaterial()) material->SetMainColor(color);
    }
}

void SceneObjectUtil::ClearAllTween(SceneObject& root, bool complete) {
    for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>()) {
        // The slot holds the renderer's own copy once it has one, so asking for that would only make a needless copy.
        if (const Material* material = renderer->SharedMaterial()) Tween::KillAllOf(*material, complete);
        Tween::KillAllOf(*renderer, complete);
    }
    // Of the transforms only the root's is covered; tweens on a descendant's transform go on.
    Tween::KillAllOf(root.GetTransform(), complete);
}

}  // namespace Framework
