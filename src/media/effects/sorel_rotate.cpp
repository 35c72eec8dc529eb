/*
 * Turns a transform in steps scaled by frame time, so the speed does not depend on the frame rate.
 */
#include "media/effects/sorel_rotate.h"

#include "platform/runtime/time.h"
#include "platform/scene/transform.h"

namespace Velk {

using namespace Engine;

void Spin(Transform& transform, Vector3 degreesPerSecond, bool aboutOwnAxes) {
    const Vector3 step = degreesPerSecond * Time::DeltaTime();
    // Each step builds on the last rotation, so one non-finite step would spoil all later ones.
    if (!IsFinite(step)) return;
    if (aboutOwnAxes) {
        transform.Rotate(step);
    } else {
        transform.SetRotation(Quaternion::Euler(step) * transform.Rotation());
    }
}

void SorelRotate::OnEnable() {
    GetTransform().SetLocalEulerAngles(initRotate);
}

}  // namespace Velk
