/*
 * Picks the pose that holds at a fraction of the cut.
 */
#include "world/cutscene/camera_cut.h"

#include "platform/scene/transform.h"
#include "world/cutscene/cr_spline.h"

namespace Velk::Cutscene {

using namespace Engine;

void CameraCut::UpdateCamera(Camera& camera, float per) const {
    if (posList.empty()) return;
    const size_t pose = PathPlace(per, posList.size()).section;
    camera.GetTransform().SetPosition(posList[pose]);
    if (pose < lookList.size()) camera.GetTransform().SetRotation(lookList[pose]);
}

float CameraCut::StartFadeAlpha() {
    // With three poses this is 1 at fractions 0, 1/3 and 2/3, and 0 at 1/6.
    return 1 - std::abs(std::sin(Math::kPi * static_cast<float>(posList.size()) * Percent()));
}

}  // namespace Velk::Cutscene
