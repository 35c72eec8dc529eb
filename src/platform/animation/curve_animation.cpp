/*
 * Sets the transform from a remembered starting pose, so that each call replaces the last result
 * instead of adding to it.
 */
#include "platform/animation/curve_animation.h"

#include "platform/scene/transform.h"

namespace Engine {

void CurveAnimation::Show(float progress) {
    Transform& transform = GetTransform();
    // Taken once and kept, so Restart returns to this pose too.
    if (!start_) start_ = Pose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    if (offset != Vector3::zero) transform.SetLocalPosition(start_->position + offset * progress);
    if (angles != Vector3::zero) transform.SetLocalRotation(start_->rotation * Quaternion::Euler(angles * progress));
    // With a scale of 3, a progress of 0.5 gives twice the starting size; a curve beyond 1
    // overshoots.
    if (scale != Vector3::one)
        transform.SetLocalScale(Scale(start_->scale, LerpUnclamped(Vector3::one, scale, progress)));
}

}  // namespace Engine
