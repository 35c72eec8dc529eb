/*
 * Refreshes the whole target record of a follow camera in every update, so values that others
 * write there do not last.
 */
#include "world/cameras/follow_drivers.h"

using Engine::Vector3;

void Framework::CameraMmoFollowForEditor::Update() {
    if (focusTransform) Aim(focusTransform->Position() + Vector3::up * focusYOffset);
}

void Framework::CameraCurveFollowForEditor::Update() {
    if (!focusTransform || !pivotTransform) return;
    const Vector3 pivot = pivotTransform->Position(), focus = focusTransform->Position();
    follow_->SetPivot(pivot.y, pivot.z);
    // Pushes the focus away from the pivot line: with the pivot at 0, focus (3, 4, 0) and offset 2
    // give (3, 6, 0).
    Aim(focus + Normalized(Vector3{0, focus.y - pivot.y, focus.z - pivot.z}) * focusYOffset);
}

void Velk::CameraMmoFollowForEditor::Update() {
    if (role && mount) Aim(mount->Position(), role->EulerAngles().y);
}
