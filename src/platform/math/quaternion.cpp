/*
 * Makes rotations from angles, axes and directions, then combines, blends and measures them.
 * Quaternions pass through Vector4 to borrow its arithmetic, and results that may have drifted
 * from length 1 go through Normalized, since turning a vector relies on that length. Slerp, Lerp
 * and RotateTowards all end in Blend, which chooses the short way round.
 */
#include "platform/math/quaternion.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

Vector4 Components(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromComponents(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

// `q` and `-q` are the same rotation, so a negative dot product flips the weight of `b` to take
// the shorter arc. Sign gives 1 for zero, which keeps `b` in the sum at a dot product of 0. Since
// the sum is normalized, the weights need only the right ratio.
Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB) {
    return Normalized(FromComponents(Components(a) * weightA + Components(b) * (weightB * Math::Sign(Dot(a, b)))));
}

// Negative angles gain a turn: -90 becomes 270.
float ToFullTurn(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / M_PI);
    // Rounding noise just below zero must not read back as 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    // The right-hand factor acts first, so roll comes last here. EulerAngles solves for this same
    // order; the two must change together.
    return AngleAxis(yaw, Vector3::up) * AngleAxis(pitch, Vector3::right) * AngleAxis(roll, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    if (unit == Vector3::zero) return {};
    // A quaternion holds half the angle: 90 degrees about y gives (0, 0.7071, 0, 0.7071).
    const float half = angle * Math::kDeg2Rad / 2;
    return FromComponents(WithW(unit * std::sin(half), std::cos(half)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(Cross(Normalized(up), z));
    // `x` vanishes when `forward` is zero or parallel to `up`. Then `up` cannot settle the roll,
    // and the direct turn from +z is used; for a zero `forward` that is no rotation.
    if (x == Vector3::zero) return FromToRotation(Vector3::forward, z);
    const Vector3 y = Cross(z, x);
    const glm::quat q = glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z));
    return {q.x, q.y, q.z, q.w};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from), b = Normalized(to);
    // The cross product and 1 + cosine already have the ratio of the half-angle sine and cosine,
    // so normalizing replaces the trigonometry. Both fade to zero for opposite directions, which
    // need the half turn below.
    if (Dot(a, b) > -0.999999f) return Normalized(FromComponents(WithW(Cross(a, b), 1 + Dot(a, b))));
    // The axis may be any perpendicular to `a`. Crossing with `right` would give almost nothing if
    // `a` lay along x, hence the switch to `up`.
    return AngleAxis(180, Cross(a, std::abs(a.x) < 0.9f ? Vector3::right : Vector3::up));
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion unit = Normalized(*this);
    const double qx = unit.x, qy = unit.y, qz = unit.z, qw = unit.w;
    const double sinPitch = 2 * (qw * qx - qy * qz);
    // Looking straight up or down, yaw and roll turn about the same axis: yaw takes it all.
    if (std::abs(sinPitch) > 0.9999995) {
        // The z axis has lost its heading here, so yaw is read from where the x axis lands.
        const double yaw = std::atan2(2 * (qw * qy - qx * qz), 1 - 2 * (qy * qy + qz * qz));
        return {sinPitch > 0 ? 90.0f : 270.0f, ToFullTurn(yaw), 0};
    }
    // asin gives a pitch from -90 to 90, so angles may come back in another form: Euler(120, 0, 0)
    // reads as (60, 180, 180), the same rotation. The branch above also keeps its argument within
    // [-1, 1].
    return {ToFullTurn(std::asin(sinPitch)),
            ToFullTurn(std::atan2(2 * (qx * qz + qw * qy), 1 - 2 * (qx * qx + qy * qy))),
            ToFullTurn(std::atan2(2 * (qx * qy + qw * qz), 1 - 2 * (qx * qx + qz * qz)))};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    const Vector3 u{a.x, a.y, a.z}, v{b.x, b.y, b.z};
    return FromComponents(WithW(v * a.w + u * b.w + Cross(u, v), a.w * b.w - Dot(u, v)));
}

// A shortcut for the full product with the inverse on the right; it holds only for a quaternion of
// length 1.
Vector3 operator*(Quaternion rotation, Vector3 v) {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 twist = Cross(axis, v) * 2;
    return v + twist * rotation.w + Cross(axis, twist);
}

float Dot(Quaternion a, Quaternion b) {
    return Dot(Components(a), Components(b));
}

Quaternion Normalized(Quaternion q) {
    const float length = Length(Components(q));
    // A NaN length fails the first comparison, so it too gives the identity.
    return length > 1e-15f && std::isfinite(length) ? FromComponents(Components(q) / length) : Quaternion{};
}

float Angle(Quaternion a, Quaternion b) {
    const float cosine = std::abs(Dot(a, b));
    // Turns under about 0.16 degrees count as 0, which also keeps rounding above 1 away from acos.
    return cosine > 0.999999f ? 0 : 2 * std::acos(cosine) * Math::kRad2Deg;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Math::Clamp01(t);
    return Blend(from, 1 - t, to, t);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    const float cosine = std::abs(Dot(from, to));
    // For nearly equal rotations both sine weights shrink towards zero, so the linear form takes
    // over.
    if (cosine > 0.9995f) return Lerp(from, to, t);
    t = Math::Clamp01(t);
    const float arc = std::acos(cosine);
    return Blend(from, std::sin((1 - t) * arc), to, std::sin(t * arc));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    // An angle of 0 would be a division by zero. Slerp clamps, so a step larger than the remaining
    // angle stops at `to`.
    return angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    // A zero vector has no direction to turn, so only the linear blend makes sense.
    if (Normalized(from) == Vector3::zero || Normalized(to) == Vector3::zero) return Lerp(from, to, t);
    const Quaternion turn = Slerp(Quaternion{}, Quaternion::FromToRotation(from, to), t);
    return turn * Normalized(from) * Math::Lerp(Length(from), Length(to), t);
}

}  // namespace Engine
