#pragma once

#include "platform/binding/callback.h"
#include "platform/scene/transform.h"
#include "world/cutscene/camera_animation_base.h"

namespace Velk::Cutscene {

/// Circles its object, easing the distance, the angles and the point looked at from start (S) to end (E).
class CameraCloseup final : public CameraAnimationBase {
public:
    void Init(const Engine::ScriptTable& table);
    /// The subject. This object takes its pose once, when the move is played.
    void SetParent(Engine::Transform* parent) { parent_ = parent; }
    /// Places `camera` for the fraction `per` of a circle round the point `lookAt`.
    void UpdateCamera(Engine::Camera& camera, Engine::Vector3 lookAt, float per);
    void DrawGizmo() override;

    float cameraDisS = 2, cameraDisE = 2;
    Engine::Vector3 lookAtS, lookAtE;            ///< From the object, along the world's axes.
    Engine::Vector3 cameraAngleS, cameraAngleE;  ///< Added to the object's Euler angles.
    Engine::Callback<> onParamChanged;           ///< Kept for the scripts.

private:
    void Begin() override;
    void Place(float fraction) override { UpdateCamera(*targetCamera, GetTransform().Position(), fraction); }

    Engine::Handle<Engine::Transform> parent_;
};

}  // namespace Velk::Cutscene
