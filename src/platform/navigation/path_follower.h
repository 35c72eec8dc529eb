#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace Engine {

/// How far along a line of points someone has come. It measures in the ground plane and never goes back.
class PathFollower {
public:
    PathFollower() = default;
    /// At least one point.
    explicit PathFollower(std::vector<Vector3> points);

    bool HasPath() const { return !points_.empty(); }

    /// Moves on to the place nearest to `position`, looking no further than `reach` ahead.
    void Advance(Vector3 position, float reach);
    /// The point that lies `distance` further on, or the end.
    Vector3 PointAhead(float distance) const;
    /// The way still to go from `position`, through the point `distance` ahead.
    float Remaining(Vector3 position, float distance) const;

private:
    std::vector<Vector3> points_;
    std::vector<float> marks_;  ///< The length of the line up to each point.
    size_t segment_ = 0;
    float progress_ = 0;
};

}  // namespace Engine
