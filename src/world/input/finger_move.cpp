/*
 * Watches a lone touch from its start and calls the handler once it has gone far enough. The lock
 * then holds until another touch begins.
 */
#include "world/input/finger_move.h"

#include "platform/binding/convert.h"
#include "platform/input/input.h"
#include "platform/navigation/steering.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "world/input/touch_util.h"

namespace Velk {

using namespace Engine;

void FingerMove::Awake() {
    if (moveDistScreenRatio <= 0) moveDistScreenRatio = DEFAULT_DIST_THRESHOLD_RATIO;
}

void FingerMove::AddListener(Transform& camera, ScriptFunction handler, ScriptTable receiver) {
    baseCamera_ = camera;
    // In pixels: a picture of 1920 by 1080 has a diagonal of about 2203, so a ratio of 0.16 asks
    // for 352. Without a camera component the earlier threshold stays.
    if (const auto* view = camera.GetComponent<Camera>())
        moveDistThreshold_ =
            static_cast<float>(std::hypot(view->PixelWidth(), view->PixelHeight())) * moveDistScreenRatio;
    handler_ = {std::move(handler), std::move(receiver)};
}

void FingerMove::RemoveListener() {
    baseCamera_ = nullptr;
    handler_ = {};
}

void FingerMove::Update() {
    if (!baseCamera_ || !baseCamera_->GetSceneObject().IsActiveInHierarchy()) return;
    if (Input::Get().TouchCount() != 1 || Framework::TouchUtil::IsFirstPointerOverUi()) {
        // A touch that was joined by a second finger or passed over the UI cannot become a swipe
        // later.
        isLocked_ = true;
        return;
    }
    const Touch& touch = Input::Get().GetTouch(0);
    const Vector2 swipe = touch.position - startPosition_;
    if (touch.phase == TouchPhase::Began) {
        startPosition_ = touch.position;
        isLocked_ = false;
    } else if (touch.phase == TouchPhase::Moved && !isLocked_ && Length(swipe) >= moveDistThreshold_) {
        isLocked_ = true;
        // Only the camera's yaw is used, so its tilt does not tip the direction.
        handler_(Quaternion::Euler(0, baseCamera_->EulerAngles().y, 0) * Steering::ToWorld(Normalized(swipe)));
    }
}

}  // namespace Velk
