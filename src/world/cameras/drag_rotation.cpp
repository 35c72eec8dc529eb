#include "world/cameras/drag_rotation.h"

#include "platform/math/scalar.h"
#include "world/input/touch_event_param.h"

namespace Velk {

using namespace Engine;

bool DragRotation::Turn(const TouchEventParam& touch, float& yaw, float& pitch) const {
    if (touch.IsOnUI() || touch.SqrAmassOffset() < MinSarAmassOffset) return false;
    const Vector2 delta = touch.deltaPosition;
    if (delta.x != 0) yaw = Math::Repeat(yaw + delta.x * YawSpeed, 360);
    if (delta.y != 0) pitch = Math::Clamp(pitch + delta.y * PitchSpeed, MinPitchAngle, MaxPitchAngle);
    return true;
}

}  // namespace Velk
