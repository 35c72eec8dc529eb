/*
 * Moves single bullets along the straight line from the start through the target. SetUp fixes the
 * line and its lengths, and Advance turns the time since the shot into a distance for PlaceAt, so
 * a position depends on the time alone and not on earlier frames. Hits are counted from the start
 * of the flight.
 */
#include "world/bullets/straight_bullets.h"

#include "platform/math/random.h"

namespace Velk {

using namespace Engine;

namespace {

Vector3 RandomStart(Vector3 basePoint, float radius) {
    const Vector3 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    return basePoint + Normalized(direction) * std::abs(radius);
}

}  // namespace

bool LineFlight::SpawnOnLine(const Shot& shot) {
    bullet_ = GetBulletByName(shot);
    start_ = shot.start;
    direction_ = Normalized(shot.targets.front() - start_);
    hitLength_ = Distance(start_, shot.targets.front());
    return bullet_ != nullptr;
}

BulletBase::Progress StraightFlight::SetUp(Shot& shot) {
    if (!SpawnOnLine(shot)) return kCutShort;
    endLength_ = hitLength_ + std::fmax(shot.parameters.Overshoot(), 0.0f);
    speed_ = shot.parameters.Speed("bulletSpeed");
    return {};
}

BulletBase::Progress StraightFlight::Advance(float time) {
    if (!bullet_) return kCutShort;
    const float flown = time * speed_;
    // A late frame would otherwise carry the bullet past its end.
    PlaceAt(std::fmin(flown, endLength_));
    return {.hits = flown >= hitLength_, .over = flown >= endLength_};
}

BulletBase::Progress BulletRandomStart::SetUp(Shot& shot) {
    // The new start goes into the shot, since StraightFlight::SetUp reads the line from there.
    shot.start = RandomStart(shot.start, shot.parameters.Distance("radius"));
    // A finite radius may still take the start so far that the way from it is not.
    RequireFinitePositions(shot);
    return StraightFlight::SetUp(shot);
}

BulletBase::Progress BulletLinearReturn::SetUp(Shot& shot) {
    const ShotParameters& parameters = shot.parameters;
    // Read before the spawn, as a flight without a bullet returns this many hits too.
    hitCount_ = parameters.Penetrates() ? 2 : 1;
    if (!SpawnOnLine(shot)) return {.hits = hitCount_, .over = true};
    farthestLength_ = hitLength_ + parameters.Overshoot();
    emitSpeed_ = parameters.Speed("emitSpeed");
    returnSpeed_ = parameters.Speed("returnSpeed");
    const float returnDistance = parameters.Distance("returnDist");
    turnDue_ = returnDistance <= farthestLength_;
    // A "returnDist" beyond the farthest point is cut to it, so the flight ends there without a
    // turn.
    returnLength_ = std::fmin(returnDistance, farthestLength_);
    return {};
}

BulletBase::Progress BulletLinearReturn::Advance(float time) {
    if (!bullet_) return {.hits = hitCount_, .over = true};
    const float outwardTime = farthestLength_ / emitSpeed_;
    if (time < outwardTime) {
        PlaceAt(time * emitSpeed_);
        return {.hits = time * emitSpeed_ >= hitLength_};
    }

    if (std::exchange(turnDue_, false)) bullet_->LookAt(start_);
    // With a farthest length of 15, speeds of 10 out and 5 back and a "returnDist" of 2, the
    // bullet is at 10 after 2.5 seconds and ends at 2 after 4.1.
    const float distance = std::fmax(returnLength_, farthestLength_ - (time - outwardTime) * returnSpeed_);
    PlaceAt(distance);
    const bool over = distance <= returnLength_;
    return {.hits = over || distance <= hitLength_ ? hitCount_ : 1, .over = over};
}

}  // namespace Velk
