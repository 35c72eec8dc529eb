#include "world/bullets/bullet_scatter.h"

#include <algorithm>

namespace Velk {

using namespace Engine;

namespace {

constexpr float kMinHitLength = 0.1f;

/// Degrees from +z towards +x.
float HeadingOf(Vector3 direction) {
    return std::atan2(direction.x, direction.z) * Math::kRad2Deg;
}

/// Whether the point seen at `heading2` is on the right of the one seen at `heading1`: within half a turn clockwise.
bool Point2IsOnRightOfPoint1(float heading1, float heading2) {
    return Math::Repeat(heading2 - heading1, 360) <= 180;
}

// "On the right of" goes round in a circle, so it is no order that a library sort may be given. Each target's heading
// is worked out once and goes where the target goes, which gives the same order as working it out at each comparison.
void SortShootEnds(Vector3 start, std::vector<Vector3>& targets) {
    std::vector<float> headings(targets.size());
    std::ranges::transform(targets, headings.begin(), [&](Vector3 target) { return HeadingOf(target - start); });
    for (size_t i = 0; i < targets.size(); ++i) {
        for (size_t j = i + 1; j < targets.size(); ++j) {
            if (Point2IsOnRightOfPoint1(headings[i], headings[j])) continue;
            std::swap(targets[i], targets[j]);
            std::swap(headings[i], headings[j]);
        }
    }
}

}  // namespace

BulletBase::Progress BulletScatter::SetUp(Shot& shot) {
    std::vector<Pellet> pellets(shot.targets.size());
    for (Pellet& pellet : pellets) pellet.bullet = GetBulletByName(shot);
    if (pellets.empty() || !pellets.front().bullet) return kCutShort;

    const ShotParameters& parameters = shot.parameters;
    speed_ = parameters.Speed("bulletSpeed");
    const bool isStaticAngle = parameters.Flag("isStaticAngle");
    const float angle = isStaticAngle ? parameters.Number("angle") : 0;
    const int count = static_cast<int>(pellets.size()), middle = (count - 1) / 2;
    // The outermost pellet turns farthest; one turned by no number would never leave the start.
    if (!std::isfinite(static_cast<float>(count - 1 - middle) * angle))
        throw Error("the turn of the outermost of {} pellets at {} degrees apart must be finite", count, angle);

    start_ = shot.start;
    SortShootEnds(start_, shot.targets);
    const Vector3 toMiddle = shot.targets[middle] - start_;
    hitLength_ = std::fmax(Length(toMiddle), kMinHitLength);
    endLength_ = hitLength_ + std::fmax(parameters.Overshoot(), 0.0f);

    for (int i = 0; i < count; ++i) {
        const Vector3 toTarget = shot.targets[i] - start_;
        const Vector3 aim = isStaticAngle ? Quaternion::Euler(0, (i - middle) * angle, 0) * toMiddle : toTarget;
        pellets[i].step = Normalized(aim) * (Length(toTarget) / hitLength_);
        pellets[i].bullet->SetRotation(Quaternion::LookRotation(pellets[i].step));
    }
    pellets_ = std::move(pellets);
    return {};
}

BulletBase::Progress BulletScatter::Advance(float time) {
    const float flown = time * speed_;
    for (const Pellet& pellet : pellets_) {
        if (pellet.bullet) pellet.bullet->SetPosition(start_ + pellet.step * flown);
    }
    return {.hits = flown >= hitLength_, .over = flown >= endLength_};
}

}  // namespace Velk
