#pragma once

#include <vector>

#include "platform/binding/callback.h"
#include "platform/math/quaternion.h"
#include "world/cutscene/camera_animation_base.h"
#include "world/cutscene/cr_spline.h"

namespace Velk::Cutscene {

/// Flies the camera along a spline through its points, facing the way it goes or turning through its rotations.
class CameraRoam final : public CameraAnimationBase {
public:
    void Init(const Engine::ScriptTable& table);
    void Copy(const CameraRoam& other);
    /// In the world.
    std::vector<Engine::Vector3> GetAllPosNode() const;
    /// As Euler angles.
    std::vector<Engine::Vector3> GetAllRotNode() const;
    /// The preview's spline, brought up to date. Raises when there are no points.
    CRSpline& GenerateEidtorCRSpline();
    void DrawGizmo() override;

    std::vector<Engine::Vector3> posNode;  ///< From this object's position.
    std::vector<Engine::Quaternion> rotNode;
    bool autoRotation = false;

    // Kept for the scripts.
    bool isOppositePath = false;
    Engine::Callback<> onParamChanged;

private:
    void Prepare() override;
    void Begin() override;
    void Place(float fraction) override { PlaceOn(pathLine_, fraction); }
    void PlaceOn(const CRSpline& line, float fraction);
    std::vector<Engine::Vector3> ControlPoints() const;
    Engine::Quaternion RotationAt(float fraction) const;

    CRSpline pathLine_;
    const std::shared_ptr<CRSpline> editorLine_ = std::make_shared<CRSpline>();
    Engine::Vector3 lastPosition_;
};

}  // namespace Velk::Cutscene
