/*
 * Places a camera each frame behind a focal point and fades whatever lies on the line between
 * them. `Update` settles the angles, the focal point object and the target; `LateUpdate` then
 * eases towards them before `Place` sets the camera. The fading spans two frames: `LateUpdate`
 * lists the materials now in the way in `activeFadedMats_`, and the next `Update` brings back
 * those in `fadedMats_` that are missing from that list. The wanted angles, `angle_`, are kept
 * apart from `originRotation`, so a script can turn the camera without losing the angles to return
 * to.
 */
#include "world/cameras/simple_rpg_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "world/input/touch_dispatcher.h"

namespace Velk {

using namespace Engine;

void SimpleRpgCamera::EnableRotationChange() {
    if (auto* hub = TouchDispatcher::Instance()) hub->AddTouchMovedListener({this, &SimpleRpgCamera::OnTouchMoved});
}

void SimpleRpgCamera::DisableRotationChange() {
    if (auto* hub = TouchDispatcher::Existing()) hub->RemoveTouchMovedListener({this, &SimpleRpgCamera::OnTouchMoved});
}

void SimpleRpgCamera::OnTouchMoved(TouchEventParam& touch) {
    // The drag edits `originRotation` itself, so `returnToOrigin` does not undo it. Angles given
    // through `SetCameraAngle` are replaced.
    if (Turn(touch, originRotation.x, originRotation.y)) angle_ = originRotation;
}

void SimpleRpgCamera::MoveToTarget() {
    if (!target) return;
    // Resets the eased point too, so that smoothing starts from here and not from an older place.
    curTargetPosition_ = target->Position();
    FocalPoint().SetPosition(curTargetPosition_ + target->TransformDirection(targetOffset));
}

void SimpleRpgCamera::SetCameraPitchAngleLimit(float minPitchAngle, float maxPitchAngle) {
    MinPitchAngle = minPitchAngle;
    MaxPitchAngle = maxPitchAngle;
}

void SimpleRpgCamera::Start() {
    modifier_ = GetComponent<CameraModifyer>();
    shaderColorId = PropertyId("_Color").Number();
    shownDistance_ = distance;
    angle_ = originRotation;
    MoveToTarget();
    // `Place` dereferences the focal point, which `MoveToTarget` has made just above if there is a
    // target.
    if (target) Place(WantedRotation());
}

void SimpleRpgCamera::Update() {
    if (returnToOrigin) angle_ = originRotation;
    // Called for its effect: it remakes a focal point that other code has destroyed, as
    // `LateUpdate` does nothing without one.
    FocalPoint();
    if (!target && !targetTag.empty()) AdoptTaggedTarget();
    RestoreFormerOccluders();
}

void SimpleRpgCamera::LateUpdate() {
    if (!target || !focalPoint_) return;
    focalPoint_->SetPosition(NextFocus());
    const Quaternion wanted = WantedRotation();
    // With a smoothing of 5 and a frame of 0.02 seconds, this covers a tenth of the remaining
    // turn. The first frame has no shown rotation yet and starts at the wanted one.
    shownRotation_ = Lerp(shownRotation_.value_or(wanted), wanted, Time::DeltaTime() * rotationSmoothing);
    // A shown distance that is not finite would stay so for good: it takes the next finite distance at once.
    const float easedDistance = Math::Lerp(shownDistance_, distance, Time::DeltaTime() * zoomSmoothing);
    shownDistance_ = std::isfinite(easedDistance) ? easedDistance : distance;
    Place(*shownRotation_);
    FadeOccluders();
}

void SimpleRpgCamera::OnDestroy() {
    DisableRotationChange();
    // The focal point is a separate object that this component made, so it has to be removed here.
    if (focalPoint_) Destroy(&focalPoint_->GetSceneObject());
}

Transform& SimpleRpgCamera::FocalPoint() {
    if (!focalPoint_) focalPoint_ = SceneObject::New("_CameraFocalPoint").GetTransform();
    return *focalPoint_;
}

void SimpleRpgCamera::AdoptTaggedTarget() {
    const std::vector<SceneObject*> tagged = SceneObject::FindAllWithTag(targetTag);
    if (tagged.empty()) return;
    target = tagged.front()->GetTransform();
    MoveToTarget();
}

// Easing applies to the target's position alone. The offset is added afterwards, so it follows a
// turn of the target at once.
Vector3 SimpleRpgCamera::NextFocus() {
    const Vector3 turnedOffset = target->TransformDirection(targetOffset);
    if (needSmoothChangeTarget) {
        // An eased point that is not finite would stay so for good: it takes the target's at once.
        const Vector3 eased = Lerp(curTargetPosition_, target->Position(), Time::DeltaTime() * targetSmoothing);
        curTargetPosition_ = IsFinite(eased) ? eased : target->Position();
        return curTargetPosition_ + turnedOffset;
    }
    const Vector3 focus = target->Position() + (relativeOffset ? turnedOffset : targetOffset);
    return modifier_ ? modifier_->ClampFocalPoint(focus) : focus;
}

Quaternion SimpleRpgCamera::WantedRotation() const {
    // Yaw and pitch change places here, because the turn about the x axis comes first: an `angle_`
    // of {90, 30} becomes Euler(30, 90, 0).
    const Quaternion orbit = Quaternion::Euler(angle_.y, angle_.x, 0);
    return useTargetAxis ? target->Rotation() * orbit : orbit;
}

void SimpleRpgCamera::Place(Quaternion rotation) {
    const Vector3 focus = focalPoint_->Position();
    // With no rotation, a focus at the origin and a shown distance of 7, the camera stands at (0,
    // 0, -7).
    GetTransform().SetPosition(focus - rotation * Vector3::forward * shownDistance_);
    GetTransform().LookAt(focus, useTargetAxis ? target->Up() : Vector3::up);
}

void SimpleRpgCamera::FadeOccluders() {
    activeFadedMats_.clear();
    const Vector3 focus = focalPoint_->Position();
    const Ray toCamera{focus, Normalized(GetTransform().Position() - focus)};
    for (const RayHit& hit : Physics::RaycastAll(toCamera, distance, {collisionAlphaLayers})) {
        Renderer* renderer = hit.collider->GetComponent<Renderer>();
        if (!renderer) continue;
        for (const Handle<Material>& material : renderer->OwnMaterials()) {
            if (!material || !material->HasProperty(shaderColorId)) continue;
            FadeTowards(*material, collisionAlpha);
            activeFadedMats_.push_back(material);
            // Listed once, however many hits lead to it, since restoring erases a single entry.
            if (std::ranges::count(fadedMats_, material) == 0) fadedMats_.push_back(material);
        }
    }
}

void SimpleRpgCamera::RestoreFormerOccluders() {
    // Destroyed materials go first, because the loop dereferences each handle.
    std::erase_if(fadedMats_, [](const Handle<Material>& material) { return !material; });
    for (auto faded = fadedMats_.begin(); faded != fadedMats_.end(); ++faded) {
        Material& material = **faded;
        if (std::ranges::count(activeFadedMats_, *faded) > 0 || !material.HasProperty(shaderColorId)) continue;
        if (material.GetColor(shaderColorId).a == 1) {
            fadedMats_.erase(faded);
            // Erasing invalidates the iterator, so the pass ends here and the remaining materials
            // go on in the next frame.
            return;
        }
        FadeTowards(material, 1);
    }
}

// At a fade speed of 10 and a frame of 0.02 seconds, a fifth of the way is covered: an alpha of 1
// going to 0.15 becomes 0.83.
void SimpleRpgCamera::FadeTowards(Material& material, float alpha) const {
    const Color color = material.GetColor(shaderColorId);
    // Only the alpha fades. One that is not finite would stay so for good: it takes the wanted alpha at once, or stays
    // as it was while that is not finite either.
    const float faded = Math::Lerp(color.a, alpha, Time::DeltaTime() * collisionFadeSpeed);
    const float shown = std::isfinite(faded) ? faded : std::isfinite(alpha) ? alpha : color.a;
    material.SetColor(shaderColorId, color.WithAlpha(shown));
}

}  // namespace Velk
