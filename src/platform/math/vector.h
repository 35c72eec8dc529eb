/*
 * Small vector values and the arithmetic that the rest of the maths is built on. Addition, scaling
 * by a number and dot products are written out for each size; templates limited to the three
 * vector types derive subtraction, lengths, blending and movement from them. Functions that divide
 * by a length first deal with the zero case, so callers can test for a zero vector instead of a
 * NaN.
 */
#pragma once

#include <concepts>

#include "platform/math/scalar.h"

// The world is y up, z forward, x right. `==` on vectors is exact; `Near` has a tolerance.
namespace Engine {

/// A point or a direction in two dimensions; screens count from the bottom left.
struct Vector2 {
    float x = 0, y = 0;

    // There is no range check: an index other than 0 means y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    bool operator==(const Vector2&) const = default;
};

/// A point or a direction in space: y is up and z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    // An index other than 0 or 1 means z. The reference lets loops over the axes write components.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    bool operator==(const Vector3&) const = default;

    static const Vector3 zero, one, right, up, forward;
};

// Defined out here because Vector3 is still incomplete inside its own body; `inline` lets every
// including file share one definition.
inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};

/// Four numbers, such as a shader's vector property.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    bool operator==(const Vector4&) const = default;
};

constexpr Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}
// Drops w without dividing by it; a projected point must be divided separately.
constexpr Vector3 XYZ(Vector4 v) {
    return {v.x, v.y, v.z};
}
constexpr Vector3 WithZ(Vector2 v, float z = 0) {
    return {v.x, v.y, z};
}
// For a matrix, a `w` of 1 marks a point, which translation moves, and 0 a direction, which it
// does not. Quaternions use this to join their vector part to the scalar.
constexpr Vector4 WithW(Vector3 v, float w) {
    return {v.x, v.y, v.z, w};
}

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector2 operator*(Vector2 v, float k) {
    return {v.x * k, v.y * k};
}
constexpr Vector3 operator*(Vector3 v, float k) {
    return {v.x * k, v.y * k, v.z * k};
}
constexpr Vector4 operator*(Vector4 v, float k) {
    return {v.x * k, v.y * k, v.z * k, v.w * k};
}
// Division does not test for zero, in this or the other sizes; Normalized and MoveTowards check
// before they divide.
constexpr Vector2 operator/(Vector2 v, float k) {
    return {v.x / k, v.y / k};
}
constexpr Vector3 operator/(Vector3 v, float k) {
    return {v.x / k, v.y / k, v.z / k};
}
constexpr Vector4 operator/(Vector4 v, float k) {
    return {v.x / k, v.y / k, v.z / k, v.w / k};
}
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// The product of each pair of components.
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// The order matters, as swapping the arguments negates the result. Here right x up gives forward:
// (1, 0, 0) and (0, 1, 0) make (0, 0, 1).
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Exact types only, so the templates below do not take in other structs such as colours or
// quaternions.
template <class V>
concept Vector = std::same_as<V, Vector2> || std::same_as<V, Vector3> || std::same_as<V, Vector4>;

template <Vector V>
constexpr V operator-(V v) {
    return v * -1.0f;
}
template <Vector V>
constexpr V operator-(V a, V b) {
    return a + -b;
}
template <Vector V>
constexpr V operator*(float k, V v) {
    return v * k;
}
template <Vector V>
constexpr V& operator+=(V& a, V b) {
    return a = a + b;
}
template <Vector V>
constexpr V& operator-=(V& a, V b) {
    return a = a - b;
}
template <Vector V>
constexpr V& operator*=(V& v, float k) {
    return v = v * k;
}
template <Vector V>
constexpr V& operator/=(V& v, float k) {
    return v = v / k;
}

// Spares the square root when lengths are only compared. Squares overflow to infinity once a
// component passes about 1.8e19.
template <Vector V>
constexpr float SqrLength(V v) {
    return Dot(v, v);
}
template <Vector V>
float Length(V v) {
    return std::sqrt(SqrLength(v));
}
template <Vector V>
float Distance(V a, V b) {
    return Length(a - b);
}
template <Vector V>
bool IsFinite(V v) {
    // Zero times infinity or NaN is NaN, which spoils the sum and fails the comparison. Dot(v, v)
    // would not do, since a finite 1e30 squares to infinity.
    return Dot(v * 0.0f, v) == 0;
}

/// Lengths up to this count as zero.
constexpr float kVectorEpsilon = 0.00001f;

template <Vector V>
constexpr bool Near(V a, V b) {
    // Comparing squares avoids the root, which also lets this be constexpr.
    return SqrLength(a - b) < kVectorEpsilon * kVectorEpsilon;
}

template <Vector V>
V Normalized(V v) {
    const float length = Length(v);
    // A NaN length fails the comparison as well and gives the zero vector. Code such as AngleAxis
    // relies on that exact zero to detect a missing direction.
    return length > kVectorEpsilon ? v / length : V{};
}

template <Vector V>
V ClampLength(V v, float limit) {
    // The root is taken only when the limit is exceeded: (3, 4) with a limit of 2 becomes (1.2,
    // 1.6).
    return SqrLength(v) > limit * limit ? Normalized(v) * limit : v;
}
// Values of `t` outside 0 to 1 extrapolate: from 0 to 10, 1.5 gives 15.
template <Vector V>
constexpr V LerpUnclamped(V from, V to, float t) {
    return from + (to - from) * t;
}
template <Vector V>
constexpr V Lerp(V from, V to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

template <Vector V>
V MoveTowards(V current, V target, float maxDistance) {
    const float distance = Distance(current, target);
    // A negative `maxDistance` moves away from the target; the test for 0 then prevents a division
    // by zero when already there.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) / distance * maxDistance;
}

/// The unsigned angle in degrees; 0 when either vector is zero.
template <Vector V>
float Angle(V a, V b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence
    // the clamp.
    return lengths < 1e-15f ? 0 : std::acos(Math::Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * Math::kRad2Deg;
}

/// As Math::SmoothDamp, with the overshoot tested on the whole vector.
template <Vector V>
V SmoothDamp(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    const V result = target + Math::DampedSpring(smoothTime, deltaTime).Step(current - target, velocity);
    // A positive dot product means the result lies beyond the target in the direction of travel:
    // from 0 to 10, a result of 11 gives 10 * 1, so the step ends at the target and the velocity
    // is cleared.
    if (!(Dot(target - current, result - target) > 0)) return result;
    velocity = {};
    return target;
}

}  // namespace Engine
