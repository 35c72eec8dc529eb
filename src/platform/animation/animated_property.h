#pragma once

#include <optional>

#include "platform/math/vector.h"
#include "platform/object/object.h"

namespace Engine {

class AnimationTrack;
class Transform;
struct PropertyInfo;

/// What a track drives on one object, read and written as up to four numbers.
class AnimatedProperty {
public:
    /// Raises unless the track names a property that can be animated, and its keys fit that.
    static void Check(const AnimationTrack& track);
    /// Nothing when the object or its component is not there.
    static std::optional<AnimatedProperty> Find(Transform& root, const AnimationTrack& track);

    /// A rotation is a quaternion, also for a track of Euler angles.
    bool IsRotation() const { return kind_ == Kind::Rotation; }
    Vector4 Sample(const AnimationTrack& track, float time) const;

    Vector4 Read() const;
    /// Does nothing once the object is gone.
    void Write(Vector4 value) const;

    bool operator==(const AnimatedProperty&) const = default;

private:
    // The transform's pose is nearly all that is ever animated, so it does not go through the registry.
    enum class Kind { Position, Rotation, Scale, Active, Flag, Number, Vector2, Vector3, Color };

    /// Without its object.
    explicit AnimatedProperty(const AnimationTrack& track);
    static Kind KindOf(const PropertyInfo& property);

    Kind kind_;
    const PropertyInfo* declared_ = nullptr;
    Handle<Object> target_;  ///< The component that has the declared property, or else the transform.
};

}  // namespace Engine
