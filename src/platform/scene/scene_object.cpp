/*
 * Keeps an object's components, activity and place in a scene in step with the tree that its
 * transform forms. A new object is built as a template outside the scene, and Scene::Enter then
 * places and wakes it. A change of activity runs in two passes: flags are updated down the tree
 * while the affected components are gathered, then those are refreshed. Messages and notices go
 * over copied lists, so that a handler may add or remove components meanwhile.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/binding/class_info.h"
#include "platform/runtime/local.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace Engine {

namespace {

struct ComponentChanges {
    uint64_t count = 0;
};

/// The active object at `path`, whose first name is `object`'s own.
SceneObject* MatchPath(SceneObject& object, std::string_view path) {
    const size_t slash = path.find('/');
    if (!object.IsActiveInHierarchy() || object.Name() != path.substr(0, slash)) return nullptr;
    if (slash == path.npos) return &object;
    for (Transform* child : object.GetTransform().Children()) {
        // With two children named A, of which only the second has a B, "A/B" is still found: a
        // failed branch falls through to the next sibling.
        if (SceneObject* found = MatchPath(child->GetSceneObject(), path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Tells whether the receiver declares the message, not how the handler fared. A component that is
// no longer alive counts as having none.
bool Deliver(Component& receiver, std::string_view message, const Value& argument) {
    if (!receiver.IsAlive()) return false;
    const Value self = ToValue(receiver);
    const ClassInfo* info = self.Class();
    const MethodInfo* method = info ? info->FindMessage(message) : nullptr;
    if (method) Guard([&] { method->Receive(self, argument); });
    return method != nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name) {
    SetName(std::move(name));
}

// Paths are made of names, so a rename counts as a change of the hierarchy.
void SceneObject::SetName(std::string name) {
    Object::SetName(std::move(name));
    Transform::NoteHierarchyChanged();
}

SceneObject& SceneObject::NewTemplate(std::string name) {
    auto* object = new SceneObject(std::move(name));
    Adopt(std::unique_ptr<Object>(object));
    // Set before Link, which picks the list of template roots or of scene roots by this flag. The
    // transform must likewise be the first component by then, as GetTransform takes the front.
    object->isTemplate_ = true;
    object->components_.push_back(&object->Attach(kComponentType<Transform>));
    object->GetTransform().Link(nullptr);
    return *object;
}

// The local pose is left as it is, which puts the object at the parent's origin. If the parent
// refuses it, Enter destroys it and the error goes on to the caller.
SceneObject& SceneObject::New(std::string name, Transform* parent) {
    SceneObject& object = NewTemplate(std::move(name));
    Scene::Get().Enter(object, parent, false);
    return object;
}

// "/A/B" is matched against the roots alone, while "A/B" is tried from each active object in the
// order of the hierarchy.
SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* found = nullptr;
    if (path.starts_with('/')) {
        for (Transform* root : Scene::Get().Roots()) {
            if ((found = MatchPath(root->GetSceneObject(), path.substr(1)))) break;
        }
    } else {
        Scene::Get().WalkActive([&](SceneObject& object) { return !(found = MatchPath(object, path)); });
    }
    return found;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    Layers::Get().RequireTag(tag);
    std::vector<SceneObject*> found;
    Scene::Get().WalkActive([&](SceneObject& object) {
        if (object.tag_ == tag) found.push_back(&object);
        return true;
    });
    return found;
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

// All flags change before the first notice, so that every component sees the hierarchy as it will be.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    UpdateActivity(affected);
    Refresh(affected);
}

void SceneObject::Refresh(const std::vector<Component*>& components) {
    for (Component* component : components) component->Refresh();
}

// Works from the top down, since a child reads the flag its parent has just been given. Where the
// flag stays the same the walk stops: nothing below can differ either. So switching on an object
// under an inactive parent sets activeSelf_ but affects no component.
void SceneObject::UpdateActivity(std::vector<Component*>& affected) {
    const Transform* parent = GetTransform().Parent();
    const bool placeIsActive = parent ? parent->GetSceneObject().activeInHierarchy_ : !isTemplate_;
    const bool active = placeIsActive && activeSelf_ && !IsDying();
    if (std::exchange(activeInHierarchy_, active) == active) return;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (Transform* child : GetTransform().Children()) child->GetSceneObject().UpdateActivity(affected);
}

void SceneObject::NotifyAwoken(void (Component::*notice)(), bool descendantsToo) const {
    // Both branches yield a vector of its own, as the conditional copies components_, so a notice
    // may change the list. The state of each component is tested just before its turn, because an
    // earlier notice may have destroyed it.
    for (Component* component : descendantsToo ? GetComponentsInChildren<Component>(true) : components_) {
        if (component->awoken_ && !component->IsDying()) Guard([&] { (component->*notice)(); });
    }
}

void SceneObject::SetLayer(int layer) {
    Layers::RequireValid(layer);
    layer_ = layer;
}

void SceneObject::SetTag(std::string tag) {
    Layers::Get().RequireTag(tag);
    tag_ = std::move(tag);
}

bool SceneObject::CompareTag(std::string_view tag) const {
    Layers::Get().RequireTag(tag);
    return tag_ == tag;
}

SceneObject& SceneObject::Root() const {
    return GetTransform().Root().GetSceneObject();
}

bool SceneObject::IsTemplate() const {
    return Root().isTemplate_;
}

const std::string& SceneObject::SceneName() const {
    return Root().sceneName_;
}

// An empty scene name is what Scene::Load passes over when it clears the old roots in Single mode.
void SceneObject::KeepAcrossScenes() {
    Root().sceneName_.clear();
}

uint64_t SceneObject::ComponentsVersion() {
    return Local<ComponentChanges>().count;
}

void SceneObject::NoteComponentsChanged() {
    ++Local<ComponentChanges>().count;
}

// Leaves components_ alone: the caller decides whether the new component is appended or takes the
// transform's place at the front.
Component& SceneObject::Attach(const ComponentType& type) {
    NoteComponentsChanged();
    std::unique_ptr<Component> made = type.create();
    Component& component = *made;
    component.sceneObject_ = this;
    component.type_ = &type;
    Adopt(std::move(made));
    return component;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    if (IsDying()) throw Error("'{}' is being destroyed and cannot take a component", Name());
    // An object has one transform, so asking for the plain kind, or for the kind it already has,
    // gives the present one.
    if (&type == &kComponentType<Transform> || &type == &GetTransform().Type()) return GetTransform();

    Component& component = Attach(type);
    // Another kind of transform replaces the present one, taking its pose, parent and children,
    // and must stay at the front, where GetTransform looks.
    if (auto* transform = dynamic_cast<Transform*>(&component)) {
        transform->TakeOver(GetTransform());
        components_.front() = transform;
        transform->OnReparented(true);
    } else {
        components_.push_back(&component);
    }
    // Comes last because it may run Awake, which should find the component already listed on its
    // object.
    component.Refresh();
    return component;
}

bool SceneObject::TrySendMessage(std::string_view message, const Value& argument) const {
    if (!activeInHierarchy_) return false;
    bool received = false;
    // The |= does not short-circuit, so the components after the first receiver get the message
    // too.
    for (Component* component : std::vector(components_)) received |= Deliver(*component, message, argument);
    return received;
}

// An inactive object ends up here as well: it receives nothing, and the error is logged.
void SceneObject::SendMessage(std::string_view message, const Value& argument) const {
    if (TrySendMessage(message, argument)) return;
    Debug::LogError(fmt::format("The message '{}' has no receiver on '{}'", message, Name()));
}

void SceneObject::BroadcastMessage(std::string_view message, const Value& argument) const {
    if (!activeInHierarchy_) return;
    for (Component* component : GetComponentsInChildren<Component>()) Deliver(*component, message, argument);
}

// An argument set on the listener wins over the event's own. A target object must be active to
// receive the message, whereas a target component receives it as long as it is alive.
void WiredListener::Send(const Value& eventArgument) const {
    const Value& sent = argument.IsNil() ? eventArgument : argument;
    if (auto* object = Cast<SceneObject>(target.Get())) object->SendMessage(message, sent);
    if (auto* component = Cast<Component>(target.Get()); component && !Deliver(*component, message, sent)) {
        Debug::LogError(fmt::format("A {} has no message '{}'", TypeName(typeid(*component)), message));
    }
}

// Content may refer to a template by one of its root's components.
bool SceneObject::IsSweepable() const {
    return isTemplate_ && !GetTransform().Parent() && std::ranges::none_of(components_, &Object::IsReferenced);
}

// The whole tree is disabled first; then each object's components go before its children. The list of children is
// turned round first, so that each leaves from its end and a wide tree takes linear time.
void SceneObject::TearDown() {
    // A dying object counts as inactive in UpdateActivity, so this switches off the whole tree
    // while activeSelf_ stays as it was.
    RefreshActivity();
    Transform& transform = GetTransform();
    for (Component* component : std::vector(components_)) {
        // The transform is kept for last, as the steps below still need its links to children and
        // parent.
        if (component != &transform) DestroyImmediate(component);
    }
    const std::vector children(transform.Children());
    std::ranges::reverse(transform.children_);
    for (Transform* child : children) {
        // Notices sent during the teardown may have moved a child elsewhere; such a child is
        // spared.
        if (child->Parent() == &transform) DestroyImmediate(&child->GetSceneObject());
    }

    // Remembered because Unlink clears it. The parent is told only once this child has left its
    // list.
    Transform* parent = transform.Parent();
    transform.Unlink();
    DestroyImmediate(&transform);
    if (parent) parent->GetSceneObject().NotifyAwoken(&Component::OnChildrenChanged, false);
}

}  // namespace Engine
