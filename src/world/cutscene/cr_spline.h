#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/object/shared.h"

namespace Velk::Cutscene {

/// A Catmull-Rom curve that runs from its second point, at t = 0, to its last but one, at t = 1. With two points it
/// is a line, and with three a Bézier curve.
class CRSpline final : public Engine::Shared {
public:
    explicit CRSpline(std::vector<Engine::Vector3> points = {}) : pts(std::move(points)) {}

    Engine::Vector3 Interp(float t) const;
    /// Zero with fewer than four points.
    Engine::Vector3 Velocity(float t) const;

    std::vector<Engine::Vector3> pts;
};

/// A place on a path of even sections: the section, and the fraction of it.
struct PathPlace {
    /// Outside 0 to 1, `t` gives the first or last section and a fraction beyond its end. There must be a section.
    PathPlace(float t, size_t sections);

    size_t section;
    float fraction;
};

}  // namespace Velk::Cutscene
