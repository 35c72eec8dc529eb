/*
 * Compares follow settings and moves one set towards another. Easing and jumping both run through
 * StepAll and differ only in the step functions they hand it, so Ease guards both against numbers
 * that are not finite. The velocities persist between frames, so one transition should serve one
 * moving set of settings.
 */
#include "world/cameras/follow_arg.h"

#include <cmath>

#include "core/geometry/geometry_util.h"
#include "platform/runtime/time.h"

namespace Cameras {

using namespace Engine;

bool FollowArg::IsEqual(const FollowArg& other) const {
    using Framework::GeometryUtil;
    // Takes a pointer to member, so that one tolerance test serves the four scalar fields.
    const auto same = [&](float FollowSettings::*field) {
        return GeometryUtil::IsFloatEqual(this->*field, other.*field);
    };
    return GeometryUtil::IsPosEqual(focusPos, other.focusPos) && same(&FollowSettings::yawAngle) &&
           same(&FollowSettings::pitchAngle) && same(&FollowSettings::dist) && same(&FollowSettings::fov);
}

namespace {

bool Finite(float value) {
    return std::isfinite(value);
}

bool Finite(Vector3 value) {
    return IsFinite(value);
}

/// A NaN that reached the current value or its velocity would stay there for good, so the step keeps it out.
template <class T, class Step>
T Ease(T cur, T to, T& velocity, Step step) {
    // With a current value of 5 and a NaN target the result is 5; with a NaN current value and a
    // target of 8 it is 8. A velocity that is not finite also leads straight to the target. In
    // each case the velocity restarts from zero.
    if (Finite(to) && Finite(cur) && Finite(velocity)) return step(cur, to, velocity);
    velocity = {};
    return Finite(to) ? to : cur;
}

/// Steps the five numbers in their order, each with its own velocity.
template <class Angle, class Number, class Point>
void StepAll(FollowSettings& cur, const FollowSettings& to, FollowSettings& velocity, Angle angle, Number number,
             Point point) {
    // Angles need their own step: from 350 to 10 they travel 20 degrees forward, not 340 back.
    cur.yawAngle = Ease(cur.yawAngle, to.yawAngle, velocity.yawAngle, angle);
    cur.pitchAngle = Ease(cur.pitchAngle, to.pitchAngle, velocity.pitchAngle, angle);
    cur.dist = Ease(cur.dist, to.dist, velocity.dist, number);
    // The focus counts as one value, so a NaN in one coordinate of the target holds all three.
    cur.focusPos = Ease(cur.focusPos, to.focusPos, velocity.focusPos, point);
    cur.fov = Ease(cur.fov, to.fov, velocity.fov, number);
}

}  // namespace

void CameraFollowTransition::SmoothSpringParameters(FollowSettings& cur, const FollowSettings& to) {
    const float deltaTime = Time::DeltaTime();
    const auto angle = [&](float from, float target, float& velocity) {
        return Math::SmoothDampAngle(from, target, velocity, smoothLag, deltaTime);
    };
    const auto number = [&](float from, float target, float& velocity) {
        return Math::SmoothDamp(from, target, velocity, smoothLag, deltaTime);
    };
    const auto point = [&](Vector3 from, Vector3 target, Vector3& velocity) {
        return SmoothDamp(from, target, velocity, smoothLag, deltaTime);
    };
    StepAll(cur, to, velocity_, angle, number, point);
}

void CameraFollowTransition::Jump(FollowSettings& cur, const FollowSettings& to) {
    // Ignores the current value and the velocity; the checks in Ease still apply.
    const auto jump = [](auto, auto target, auto&) { return target; };
    StepAll(cur, to, velocity_, jump, jump, jump);
    // Leftover velocity would carry the earlier motion into the next easing.
    Clear();
}

}  // namespace Cameras
