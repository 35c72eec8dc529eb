/*
 * Measures progress along a line of points by its length in the ground plane. The constructor sums
 * that length up to each point, Advance raises the progress, and PointAhead and Remaining read
 * from it; both need at least one point.
 */
#include "platform/navigation/path_follower.h"

#include <algorithm>

#include "platform/navigation/steering.h"

namespace Engine {

using Steering::ToPlane;

PathFollower::PathFollower(std::vector<Vector3> points) : points_(std::move(points)), marks_{0} {
    for (size_t i = 1; i < points_.size(); ++i)
        marks_.push_back(marks_.back() + Length(ToPlane(points_[i] - points_[i - 1])));
}

void PathFollower::Advance(Vector3 position, float reach) {
    const float limit = progress_ + reach;
    float nearest = Math::kInfinity;
    // Begins at the current segment, so the follower never falls back to an earlier one. At equal
    // distances the later segment wins, which carries it past a corner.
    for (size_t i = segment_; i + 1 < points_.size() && marks_[i] <= limit; ++i) {
        const Vector2 along = Normalized(ToPlane(points_[i + 1] - points_[i])), offset = ToPlane(position - points_[i]);
        const float covered = Math::Clamp(Dot(offset, along), 0.0f, marks_[i + 1] - marks_[i]);
        const float distance = Distance(offset, along * covered);
        if (!(distance <= nearest)) continue;
        nearest = distance;
        segment_ = i;
        progress_ = std::max(progress_, marks_[i] + covered);
    }
}

Vector3 PathFollower::PointAhead(float distance) const {
    const float mark = progress_ + distance;
    // With marks 0, 4 and 10, progress 3 and distance 3, the mark 6 lies a third of the way along
    // the second segment.
    for (size_t i = segment_ + 1; i < points_.size(); ++i) {
        if (marks_[i] > mark)
            return Lerp(points_[i - 1], points_[i], Math::InverseLerp(marks_[i - 1], marks_[i], mark));
    }
    return points_.back();
}

float PathFollower::Remaining(Vector3 position, float distance) const {
    return Length(ToPlane(PointAhead(distance) - position)) + std::max(0.0f, marks_.back() - progress_ - distance);
}

}  // namespace Engine
