#include "world/cameras/follow_arg.h"

#include "core/geometry/geometry_util.h"
#include "platform/runtime/time.h"

namespace Cameras {

using namespace Engine;

bool FollowArg::IsEqual(const FollowArg& other) const {
    using Framework::GeometryUtil;
    const auto same = [&](float FollowSettings::*field) {
        return GeometryUtil::IsFloatEqual(this->*field, other.*field);
    };
    return GeometryUtil::IsPosEqual(focusPos, other.focusPos) && same(&FollowSettings::yawAngle) &&
           same(&FollowSettings::pitchAngle) && same(&FollowSettings::dist) && same(&FollowSettings::fov);
}

void CameraFollowTransition::SmoothSpringParameters(FollowSettings& cur, const FollowSettings& to) {
    const float deltaTime = Time::DeltaTime();
    cur.yawAngle = Math::SmoothDampAngle(cur.yawAngle, to.yawAngle, velocity_.yawAngle, smoothLag, deltaTime);
    cur.pitchAngle = Math::SmoothDampAngle(cur.pitchAngle, to.pitchAngle, velocity_.pitchAngle, smoothLag, deltaTime);
    cur.dist = Math::SmoothDamp(cur.dist, to.dist, velocity_.dist, smoothLag, deltaTime);
    cur.focusPos = SmoothDamp(cur.focusPos, to.focusPos, velocity_.focusPos, smoothLag, deltaTime);
    cur.fov = Math::SmoothDamp(cur.fov, to.fov, velocity_.fov, smoothLag, deltaTime);
}

}  // namespace Cameras
