#include "world/bullets/bullet_projectile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velk {

using namespace Engine;

namespace {

constexpr int kPointsPerSlope = 6;
constexpr int kPointsPastTarget = 3;
/// An arc ignores a "penetrateDist" up to this.
constexpr float kMinOvershoot = 1;
/// The farthest that an arc falls below its peak: half of the largest float.
constexpr float kFarthestDrop = std::numeric_limits<float>::max() / 2;

}  // namespace

BulletBase::Progress BulletProjectile::SetUp(Shot& shot) {
    bullet_ = GetBulletByName(shot);
    if (!bullet_) return kCutShort;
    const ShotParameters& parameters = shot.parameters;
    const Vector3 start = shot.start, target = shot.targets.front();
    const bool penetrates = parameters.Penetrates();
    const float penetrateDistance = parameters.Distance("penetrateDist");
    const float overshoot = penetrates && penetrateDistance > kMinOvershoot ? penetrateDistance : 0;
    const float peakHeight = start.y + parameters.Number("maxHeight");
    speed_ = parameters.Speed("bulletSpeed");

    movePoints_ = {{0, start}};
    // An arc needs a finite peak above both ends and a length over the ground to be drawn in numbers.
    const bool arcs = std::isfinite(peakHeight) && start.y < peakHeight && target.y < peakHeight &&
                      Length(Scale(target - start, {1, 0, 1})) > 0;
    if (arcs) {
        PlanArc(start, peakHeight, target, overshoot);
    } else {
        PlanLine(start, target, overshoot);
    }
    bullet_->LookAt(movePoints_[1].point);
    return {};
}

void BulletProjectile::PlanArc(Vector3 start, float peakHeight, Vector3 target, float overshoot) {
    const Vector3 overGround = Scale(target - start, {1, 0, 1});
    const Vector3 heading = Normalized(overGround);
    hitLength_ = Length(overGround);

    // The height is peakHeight - (steepness * (length - peakLength))^2.
    const double rise = std::sqrt(peakHeight - start.y), fall = std::sqrt(peakHeight - target.y);
    const double steepness = (rise + fall) / hitLength_;
    const auto peakLength = static_cast<float>(hitLength_ - fall / steepness);

    const auto addStretch = [&](float from, float span, int pointCount) {
        for (int i = 1; i <= pointCount; ++i) {
            const float length = from + i * span / pointCount;
            const double rootOfDrop = steepness * (length - peakLength);
            Vector3 point = start + heading * length;
            point.y = static_cast<float>(peakHeight - rootOfDrop * rootOfDrop);
            movePoints_.push_back({length, point});
        }
    };
    addStretch(0, peakLength, kPointsPerSlope);
    addStretch(peakLength, hitLength_ - peakLength, kPointsPerSlope);
    // Past the target it falls ever faster, so it goes on only as far as its height stays a number, with room to spare
    // for the rounding of the lengths.
    const double farthest = peakLength + std::sqrt(peakHeight + double{kFarthestDrop}) / steepness;
    overshoot = static_cast<float>(std::fmin(overshoot, farthest - hitLength_));
    if (overshoot > 0) addStretch(hitLength_, overshoot, kPointsPastTarget);
}

void BulletProjectile::PlanLine(Vector3 start, Vector3 target, float overshoot) {
    hitLength_ = Distance(start, target);
    movePoints_.push_back({hitLength_, target});
    const float endLength = hitLength_ + overshoot;
    if (overshoot > 0) movePoints_.push_back({endLength, start + Normalized(target - start) * endLength});
}

std::optional<Vector3> BulletProjectile::GetPositionByLength(float length) const {
    const auto next = std::find_if(movePoints_.begin() + 1, movePoints_.end(),
                                   [&](const Length2Point& candidate) { return candidate.length > length; });
    if (next == movePoints_.end()) return std::nullopt;
    const Length2Point& passed = *std::prev(next);
    return Lerp(passed.point, next->point, Math::InverseLerp(passed.length, next->length, length));
}

BulletBase::Progress BulletProjectile::Advance(float time) {
    if (!bullet_) return kCutShort;
    const float flown = time * speed_;
    const std::optional<Vector3> underWay = GetPositionByLength(flown);
    const Vector3 position = underWay.value_or(movePoints_.back().point);
    bullet_->LookAt(position);
    bullet_->SetPosition(position);
    return {.hits = flown >= hitLength_ || !underWay, .over = !underWay};
}

}  // namespace Velk
