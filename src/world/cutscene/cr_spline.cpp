/*
 * Evaluates a curve at a fraction of its even sections: PathPlace picks the section, and Cubic
 * turns the four points round it into a polynomial.
 */
#include "world/cutscene/cr_spline.h"

#include <algorithm>

namespace Velk::Cutscene {

using namespace Engine;

namespace {

constexpr size_t kPointsOfASection = 4;

/// The section that `t` falls in, as a polynomial in u.
struct Cubic {
    Cubic(const std::vector<Vector3>& points, float t) {
        // Five points make two sections; t = 0.75 falls in section 1 at u = 0.5 and uses the last
        // four points.
        const PathPlace place(t, points.size() - (kPointsOfASection - 1));
        const size_t i = place.section;
        const Vector3 a = points[i], b = points[i + 1], c = points[i + 2], d = points[i + 3];
        u = place.fraction;
        cubed = 0.5f * (-a + 3 * b - 3 * c + d);
        squared = 0.5f * (2 * a - 5 * b + 4 * c - d);
        linear = 0.5f * (c - a);
        constant = b;
    }

    Vector3 Point() const { return ((cubed * u + squared) * u + linear) * u + constant; }
    // The derivative by u, not t, so its length is per section while its direction is that of
    // travel.
    Vector3 Slope() const { return (3 * cubed * u + 2 * squared) * u + linear; }

    float u;
    Vector3 cubed, squared, linear, constant;
};

}  // namespace

PathPlace::PathPlace(float t, size_t sections) {
    const float scaled = t * static_cast<float>(sections);
    // Keeps t = 1 in the last section, with fraction 1, instead of one past it.
    section = std::min<size_t>(Math::TruncateToInt<uint32_t>(scaled), sections - 1);
    fraction = scaled - static_cast<float>(section);
}

Vector3 CRSpline::Interp(float t) const {
    if (pts.size() >= kPointsOfASection) return Cubic(pts, t).Point();
    if (pts.size() < 2) return Vector3::zero;
    const Vector3 first = LerpUnclamped(pts[0], pts[1], t);
    return pts.size() == 2 ? first : LerpUnclamped(first, LerpUnclamped(pts[1], pts[2], t), t);
}

Vector3 CRSpline::Velocity(float t) const {
    return pts.size() >= kPointsOfASection ? Cubic(pts, t).Slope() : Vector3::zero;
}

}  // namespace Velk::Cutscene
