/*
 * Copies a scene object with its children, components and content fields. Cloner builds the copy
 * as a template and remembers which copy belongs to which original, so that references inside the
 * tree lead to the copies. Instantiate and Component::Clone then set the pose and hand the copy to
 * Release, which renames it and enters it into the scene; CopyAsTemplate stops before that.
 * NestedCopy must be made before the copying starts, as it counts how deeply copies nest and
 * refuses a runaway.
 */
#include <unordered_map>

#include "platform/binding/class_info.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene.h"

namespace Engine {

namespace {

/// Copies a tree in two passes: first every object and component, then the fields, which may refer to any of them.
class Cloner {
public:
    SceneObject& Copy(SceneObject& original) {
        SceneObject& copy = CopyStructure(original, nullptr);
        // Passing true takes in inactive objects too, whose fields need copying just as much.
        for (Component* component : original.GetComponentsInChildren<Component>(true)) {
            CopyFields(ToValue(*component), ToValue(CopyOf(*component)));
        }
        return copy;
    }

    // What lies outside the copied tree is not in the map and is returned as it is. A reference to
    // such an object is therefore shared by original and copy.
    Object& CopyOf(Object& original) const {
        const auto found = copies_.find(&original);
        return found == copies_.end() ? original : *found->second;
    }

private:
    SceneObject& CopyStructure(SceneObject& original, Transform* parent) {
        SceneObject& copy = SceneObject::NewTemplate(original.Name());
        copy.GetTransform().SetParent(parent, false);
        copy.SetActive(original.IsActiveSelf());
        copy.SetLayer(original.Layer());
        copy.SetTag(original.Tag());
        copies_[&original] = &copy;
        for (Component* component : original.Components()) copies_[component] = &copy.AddComponent(component->Type());
        for (Transform* child : original.GetTransform().Children()) {
            CopyStructure(child->GetSceneObject(), &copy.GetTransform());
        }
        return copy;
    }

    void CopyFields(const Value& from, const Value& to) {
        for (const PropertyInfo* property : from.Class()->ContentProperties()) {
            // Guarded one by one, so a getter or setter that raises costs the copy that field
            // alone.
            Guard([&] {
                const Value value = Remap(property->getter.Call({&from}));
                property->setter.Call({&to, &value});
            });
        }
    }

    // Replaces references at any depth by calling itself for elements and CopyFields for described
    // instances. A list of a child and the number 3 becomes a new list of the child's copy and 3.
    Value Remap(const Value& value) {
        // Objects are handled first, so they are only referred to and never copied as instances
        // further down.
        if (Object* object = value.AsObject()) return ToValue(CopyOf(*object));
        if (const auto* list = value.If<Value::List>()) {
            Value::List copy;
            for (const Value& element : *list) copy.push_back(Remap(element));
            return Value::Of(std::move(copy));
        }
        if (const auto* map = value.If<Value::Map>()) {
            Value::Map copy;
            for (const auto& [key, element] : *map) copy.emplace_back(Remap(key), Remap(element));
            return Value::Of(std::move(copy));
        }
        const ClassInfo* info = value.Class();
        if (!info || !info->NeedsDeepCopy()) return value;
        // A record is a copy already. A Shared that content describes belongs to its holder, so each gets its own.
        const Value copy = value.AsShared() ? info->create() : value;
        CopyFields(value, copy);
        return copy;
    }

    std::unordered_map<const Object*, Object*> copies_;
};

/// A copy that wakes may make copies in turn, so a template that leads back to itself would never end. Once they nest
/// too deeply all are refused until the outermost returns, or else two such references would take exponential time.
class NestedCopy {
public:
    explicit NestedCopy(const SceneObject& original) {
        constexpr int kMostNested = 64;
        // At depth 64 a further nested copy is refused and runaway is set. It then holds at every
        // lesser depth above 0, and the next copy started at depth 0 clears it.
        state_.runaway = state_.depth > 0 && (state_.runaway || state_.depth == kMostNested);
        if (state_.runaway) throw Error("copies of '{}' keep making further copies", original.Name());
        // Counted only after the check: when the constructor throws, the destructor does not run
        // and could not take the count back.
        ++state_.depth;
    }
    NestedCopy(const NestedCopy&) = delete;
    ~NestedCopy() { --state_.depth; }

private:
    struct State {
        int depth = 0;
        bool runaway = false;
    };

    State& state_ = Local<State>();
};

// Needs a copy that has no parent yet, so that its local pose is its world pose. An original
// without a parent has the same values in both, and the copied fields suffice.
void PlaceInWorldAs(SceneObject& copy, const Transform& original) {
    if (!original.Parent()) return;
    Transform& transform = copy.GetTransform();
    transform.SetLocalPosition(original.Position());
    transform.SetLocalRotation(original.Rotation());
    transform.SetLocalScale(original.LossyScale());
}

SceneObject& Release(SceneObject& copy, Transform* parent, bool keepWorldPose) {
    copy.SetName(copy.Name() + "(Clone)");
    Scene::Get().Enter(copy, parent, keepWorldPose);
    return copy;
}

}  // namespace

SceneObject& CopyAsTemplate(SceneObject& original) {
    return Cloner().Copy(original);
}

SceneObject& Instantiate(SceneObject& original, Transform* parent, bool keepWorldPose) {
    const NestedCopy nested(original);
    SceneObject& copy = CopyAsTemplate(original);
    // With a parent and keepWorldPose false, the copy keeps the original's local values, which
    // then count from the new parent.
    if (!parent || keepWorldPose) PlaceInWorldAs(copy, original.GetTransform());
    return Release(copy, parent, keepWorldPose);
}

SceneObject& Instantiate(SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    const NestedCopy nested(original);
    SceneObject& copy = CopyAsTemplate(original);
    // Position and rotation are given in world space, but Release is told not to keep the world
    // pose, so they are converted first. Under an unrotated, unscaled parent at (10, 0, 0), the
    // position (12, 0, 0) becomes (2, 0, 0).
    copy.GetTransform().SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy.GetTransform().SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    return Release(copy, parent, false);
}

Object& SceneObject::Clone() {
    return Instantiate(*this);
}

Object& Component::Clone() {
    const NestedCopy nested(GetSceneObject());
    // Kept in a variable, because its map is needed after the copying to find this component's
    // counterpart.
    Cloner cloner;
    SceneObject& copy = cloner.Copy(GetSceneObject());
    PlaceInWorldAs(copy, GetTransform());
    Release(copy, nullptr, false);
    return cloner.CopyOf(*this);
}

}  // namespace Engine
