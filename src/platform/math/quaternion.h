#pragma once

#include "platform/math/vector.h"

namespace Engine {

/// A rotation; the default is none. Angles are in degrees: a positive yaw turns +z to +x, a positive pitch looks down.
/// No function here makes a NaN out of finite input: a zero quaternion or direction stands for "no rotation".
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    /// Roll about z, then pitch about x, then yaw about y.
    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Each in [0, 360).
    Vector3 EulerAngles() const;

    bool operator==(const Quaternion&) const = default;
};

/// `b` first, then `a`.
Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion rotation, Vector3 v);

constexpr Quaternion Inverse(Quaternion q) {
    return {-q.x, -q.y, -q.z, q.w};
}
float Dot(Quaternion a, Quaternion b);
Quaternion Normalized(Quaternion q);
float Angle(Quaternion a, Quaternion b);

/// Both take the short way round and clamp `t`.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);

/// Turns a direction at an even rate while its length changes linearly.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

}  // namespace Engine
