#pragma once

#include <vector>

#include "platform/math/quaternion.h"
#include "world/cutscene/camera_animation_base.h"

namespace Velk::Cutscene {

/// Jumps through fixed poses, holding each for `cutTime` seconds of its clock.
class CameraCut final : public CameraAnimationBase {
public:
    /// Shows the pose for the fraction `per`; nothing when there are none.
    void UpdateCamera(Engine::Camera& camera, float per) const;
    /// Full at each jump, clear between two. It reads Percent, so a cut whose fade is drawn runs at twice the speed,
    /// and runs on while playback is paused: scripts are timed to that.
    float StartFadeAlpha() override;
    float EndFadeAlpha() override { return -1; }
    void DrawGizmo() override {}

    std::vector<Engine::Vector3> posList;
    std::vector<Engine::Quaternion> lookList;
    float cutTime = 2;

private:
    void Prepare() override { duration = cutTime * static_cast<float>(posList.size()); }
    void Place(float fraction) override { UpdateCamera(*targetCamera, fraction); }
    /// A previewed cut stays on its last pose.
    void ResetCamera() override {}
};

}  // namespace Velk::Cutscene
