#include "world/bullets/bullet_scatter.h"

#include <algorithm>

namespace Velk {

using namespace Engine;

namespace {

constexpr float kMinHitLength = 0.1f;

/// Degrees from +z towards +x, from 0 up to 360.
float HeadingOf(Vector3 direction) {
    const float heading = Math::Repeat(std::atan2(direction.x, direction.z) * Math::kRad2Deg, 360);
    return heading < 360 ? heading : 0;
}

/// A target's heading, and the target.
using Seen = std::pair<float, Vector3>;

/// Where targets sorted by heading begin from the left: after the widest gap between neighbours.
size_t LeftmostOf(const std::vector<Seen>& sorted) {
    size_t leftmost = 0;
    float widest = sorted.front().first + 360 - sorted.back().first;
    for (size_t i = 1; i < sorted.size(); ++i) {
        const float gap = sorted[i].first - sorted[i - 1].first;
        if (gap > widest) widest = gap, leftmost = i;
    }
    return leftmost;
}

}  // namespace

// "On the right of" goes round in a circle, so the targets are sorted clockwise from the widest gap between their
// headings: where they all lie within half a turn, as a fan's do, that runs from the leftmost to the rightmost. Targets
// seen the same way keep their order.
void SortShootEnds(Vector3 start, std::vector<Vector3>& targets) {
    if (targets.empty()) return;
    std::vector<Seen> seen;
    for (const Vector3 target : targets) seen.emplace_back(HeadingOf(target - start), target);
    std::ranges::stable_sort(seen, {}, &Seen::first);
    std::rotate(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(LeftmostOf(seen)), seen.end());
    std::ranges::transform(seen, targets.begin(), &Seen::second);
}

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
