#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/layers.h"
#include "platform/scene/transform.h"
#include "world/cameras/camera_modifyer.h"
#include "world/cameras/drag_rotation.h"

namespace Engine {
class Material;
}

namespace Velk {

/// Orbits a focal point that follows a target, and fades what comes between the two. Angles are in degrees, with the
/// yaw in x and the pitch in y. The smoothings and the fade speed are rates: the share of the way covered per second.
class SimpleRpgCamera final : public Engine::Component, public DragRotation {
public:
    SimpleRpgCamera() : DragRotation(149, 180) {}

    /// Between these two, a finger turns `originRotation`.
    void EnableRotationChange();
    void DisableRotationChange();
    /// Puts the focal point on the target at once.
    void MoveToTarget();
    void SetCameraAngle(float rx, float ry) { angle_ = {rx, ry}; }
    void SetCameraAngleX(float rx) { angle_.x = rx; }
    void SetCameraAngleY(float ry) { angle_.y = ry; }
    void SetCameraPitchAngleLimit(float minPitchAngle, float maxPitchAngle);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    Engine::Handle<Engine::Transform> target;
    std::string targetTag;  ///< Of an object to adopt while there is no target.
    Engine::Vector3 targetOffset;
    bool relativeOffset = true;           ///< The offset turns with the target.
    bool useTargetAxis = false;           ///< The angles and "up" are in the target's frame.
    bool needSmoothChangeTarget = false;  ///< The focal point eases to the target, and is not clamped.
    float distance = 7;
    float zoomSmoothing = 5, rotationSmoothing = 5, targetSmoothing = 5;
    Engine::Vector2 originRotation;
    bool returnToOrigin = false;  ///< The angles go back to `originRotation` in every frame.

    Engine::LayerMask collisionAlphaLayers;
    float collisionAlpha = 0.15f, collisionFadeSpeed = 10;
    int shaderColorId = 0;

    // Kept for the scripts.
    bool smoothOffset = true;
    float returnSmoothing = 5, returnDelay = 0;

private:
    using Materials = std::vector<Engine::Handle<Engine::Material>>;

    void OnDestroy() override;
    void OnTouchMoved(TouchEventParam& touch);
    /// Made anew whenever it is missing.
    Engine::Transform& FocalPoint();
    void AdoptTaggedTarget();
    Engine::Vector3 NextFocus();
    Engine::Quaternion WantedRotation() const;
    void Place(Engine::Quaternion rotation);
    void FadeOccluders();
    void RestoreFormerOccluders();
    void FadeTowards(Engine::Material& material, float alpha) const;

    Engine::Handle<Engine::Transform> focalPoint_;
    Engine::Handle<CameraModifyer> modifier_;
    Engine::Vector2 angle_;
    Engine::Vector3 curTargetPosition_;
    float shownDistance_ = 0;
    std::optional<Engine::Quaternion> shownRotation_;
    Materials fadedMats_, activeFadedMats_;  ///< All that are not opaque again, and those in the way now.
};

}  // namespace Velk
