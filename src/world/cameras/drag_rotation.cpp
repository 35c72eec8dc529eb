#include "world/cameras/drag_rotation.h"

#include <cmath>

#include "platform/math/scalar.h"
#include "world/input/touch_event_param.h"

namespace Velk {

using namespace Engine;

bool DragRotation::Turn(const TouchEventParam& touch, float& yaw, float& pitch) const {
    if (touch.IsOnUI() || touch.SqrAmassOffset() < MinSarAmassOffset) return false;
    const Vector2 delta = touch.deltaPosition;
    if (delta.x != 0) KeepFinite(yaw, Math::Repeat(yaw + delta.x * YawSpeed, 360));
    if (delta.y != 0) KeepFinite(pitch, Math::Clamp(pitch + delta.y * PitchSpeed, MinPitchAngle, MaxPitchAngle));
    return true;
}

// Every later turn adds to the angle, so one that is no number would stay in it for good.
void DragRotation::KeepFinite(float& angle, float turned) {
    if (std::isfinite(turned)) angle = turned;
}

}  // namespace Velk
