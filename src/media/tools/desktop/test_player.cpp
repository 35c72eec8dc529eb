/*
 * Sends the NavAgent to the clicked point and keeps the main camera at a set distance behind the
 * player along its view direction.
 */
#include "media/tools/desktop/test_player.h"

#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

void TestPlayer::Start() {
    agent_ = GetComponent<NavAgent>();
    if (const Camera* camera = Camera::Main()) {
        Transform& view = camera->GetTransform();
        // The angle comes first because PlaceFor reads the camera's forward direction.
        view.SetEulerAngles({angle, 0, 0});
        view.SetPosition(PlaceFor(view));
    }
}

void TestPlayer::Update() {
    constexpr float kFollowRate = 3;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Transform& view = camera->GetTransform();
    // Covers a share of the remaining gap: at 60 frames a second that is 3/60, or 5 percent, per
    // frame.
    view.SetPosition(Lerp(view.Position(), PlaceFor(view), Time::DeltaTime() * kFollowRate));

    const Input& input = Input::Get();
    if (!agent_ || !input.GetMouseButtonDown(0)) return;
    // A click that hits nothing keeps the current destination.
    if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(input.MousePosition()))) {
        agent_->SetDestination(hit->point);
    }
}

Vector3 TestPlayer::PlaceFor(const Transform& camera) const {
    return GetTransform().Position() - camera.Forward() * distance;
}

}  // namespace Velk
