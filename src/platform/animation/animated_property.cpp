/*
 * Binds an animation track to the thing it drives and moves values in and out as a Vector4. The
 * constructor settles the kind from the track's names alone, which is enough for Check; Find then
 * adds the object. Pose and active state go straight to the transform or its scene object, while a
 * component's property goes through the getter and setter of its declaration. Sample turns a
 * track's keys into the same form that Read returns and Write expects, so values of one property
 * can be blended.
 */
#include "platform/animation/animated_property.h"

#include "platform/animation/animation_track.h"
#include "platform/binding/registry.h"
#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

constexpr std::string_view kEulerAngles = "localEulerAngles";

Vector4 Numbers(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Vector4 Numbers(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Vector4 Numbers(bool flag) {
    return {flag ? 1.0f : 0.0f};
}
// A flag is blended as a number, so it needs a threshold: halfway from off to on, at 0.5, it
// already counts as on.
bool IsOn(Vector4 value) {
    return value.x >= 0.5f;
}

const ClassInfo& ClassOf(const AnimationTrack& track) {
    const ClassInfo* info = Registry::Get().Find(track.component);
    if (!info) throw Error("there is no class '{}'", track.component);
    return *info;
}

}  // namespace

AnimatedProperty::AnimatedProperty(const AnimationTrack& track) {
    const std::string& name = track.property;
    if (!track.component.empty()) {
        // Properties that content may not set are refused here, before a clip can write them.
        declared_ = ClassOf(track).FindProperty(name, kContent);
        if (!declared_) throw Error("{} has no property '{}' that content may set", track.component, name);
        kind_ = KindOf(*declared_);
    } else if (name == "localPosition") {
        kind_ = Kind::Position;
    } else if (name == "localRotation" || name == kEulerAngles) {
        // Both names give the same kind, so on one transform a quaternion track and an Euler track
        // yield equal AnimatedProperty values.
        kind_ = Kind::Rotation;
    } else if (name == "localScale") {
        kind_ = Kind::Scale;
    } else if (name == "active") {
        kind_ = Kind::Active;
    } else {
        throw Error("the property '{}' needs a component", name);
    }
}

AnimatedProperty::Kind AnimatedProperty::KindOf(const PropertyInfo& property) {
    const TypeInfo& type = property.Type();
    if (type.kind == TypeInfo::Kind::Boolean) return Kind::Flag;
    if (type.kind == TypeInfo::Kind::Number || type.kind == TypeInfo::Kind::Integer) return Kind::Number;
    if (type.native && *type.native == typeid(Engine::Vector2)) return Kind::Vector2;
    if (type.native && *type.native == typeid(Engine::Vector3)) return Kind::Vector3;
    if (type.native && *type.native == typeid(Engine::Color)) return Kind::Color;
    throw Error("'{}' is {}, which cannot be animated", property.name, type.Describe());
}

// Builds a property without an object just to learn its kind, so unknown names raise here too. A
// track without keys has width 0 and fails as well, since the smallest width asked for is 1.
void AnimatedProperty::Check(const AnimationTrack& track) {
    int width = 1;
    switch (AnimatedProperty(track).kind_) {
        case Kind::Vector2: width = 2; break;
        case Kind::Position:
        case Kind::Scale:
        case Kind::Vector3: width = 3; break;
        // Euler keys hold three angles, quaternion keys four components.
        case Kind::Rotation: width = track.property == kEulerAngles ? 3 : 4; break;
        case Kind::Color: width = 4; break;
        default: break;
    }
    if (track.Width() != width) throw Error("'{}' takes keys of a time and {} numbers", track.property, width);
}

std::optional<AnimatedProperty> AnimatedProperty::Find(Transform& root, const AnimationTrack& track) {
    Transform* transform = root.Find(track.path);
    if (!transform) return std::nullopt;
    AnimatedProperty property(track);
    if (!property.declared_) {
        // Read and Write cast target_ to Transform for the undeclared kinds, which holds because
        // only this branch sets it for them.
        property.target_ = transform;
        return property;
    }
    for (Component* component : transform->GetSceneObject().Components()) {
        // The first component that is an instance of the class wins; further ones of that class on
        // the object are not driven.
        if (!ClassOf(track).IsInstance(*component)) continue;
        property.target_ = component;
        return property;
    }
    return std::nullopt;
}

Vector4 AnimatedProperty::Sample(const AnimationTrack& track, float time) const {
    const Vector4 value = track.Sample(time);
    if (!IsRotation()) return value;
    // Euler keys are interpolated as angles and converted afterwards, so a track from 0 to 360
    // degrees makes a full turn. Quaternion keys are interpolated component by component, which
    // shortens them: halfway between (0,0,0,1) and (0,0,1,0) lies (0,0,0.5,0.5), of length about
    // 0.71, hence the normalizing.
    return track.Width() == 3 ? Numbers(Quaternion::Euler(XYZ(value))) : Normalized(value);
}

// Unlike Write, this does not check target_, so the caller must know that the object still exists.
Vector4 AnimatedProperty::Read() const {
    const auto transform = [&]() -> Transform& { return static_cast<Transform&>(*target_); };
    const auto declared = [&] {
        const Value self = ToValue(target_);
        return declared_->getter.Call({&self});
    };
    switch (kind_) {
        case Kind::Position: return WithW(transform().LocalPosition(), 0);
        case Kind::Rotation: return Numbers(transform().LocalRotation());
        case Kind::Scale: return WithW(transform().LocalScale(), 0);
        case Kind::Active: return Numbers(transform().GetSceneObject().IsActiveSelf());
        case Kind::Flag: return Numbers(FromValue<bool>(declared()));
        case Kind::Number: return {FromValue<float>(declared())};
        case Kind::Vector2: return WithW(WithZ(FromValue<Engine::Vector2>(declared())), 0);
        case Kind::Vector3: return WithW(FromValue<Engine::Vector3>(declared()), 0);
        case Kind::Color: return Numbers(FromValue<Engine::Color>(declared()));
    }
    return {};
}

void AnimatedProperty::Write(Vector4 value) const {
    if (!target_) return;
    const auto transform = [&]() -> Transform& { return static_cast<Transform&>(*target_); };
    const auto setDeclared = [&](const auto& native) {
        const Value self = ToValue(target_), argument = ToValue(native);
        declared_->setter.Call({&self, &argument});
    };
    switch (kind_) {
        case Kind::Position: return transform().SetLocalPosition(XYZ(value));
        case Kind::Rotation:
            // Four blended numbers need not have unit length, which a rotation requires.
            return transform().SetLocalRotation(Normalized(Quaternion{value.x, value.y, value.z, value.w}));
        case Kind::Scale: return transform().SetLocalScale(XYZ(value));
        case Kind::Active: return transform().GetSceneObject().SetActive(IsOn(value));
        case Kind::Flag: return setDeclared(IsOn(value));
        case Kind::Number: return setDeclared(value.x);
        case Kind::Vector2: return setDeclared(XY(XYZ(value)));
        case Kind::Vector3: return setDeclared(XYZ(value));
        case Kind::Color: return setDeclared(Engine::Color{value.x, value.y, value.z, value.w});
    }
}

}  // namespace Engine
