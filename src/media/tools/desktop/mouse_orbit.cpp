/*
 * Reads the mouse each frame and pans, zooms or turns its object. Start settles whether that
 * object is a camera, and the three handlers branch on it.
 */
#include "media/tools/desktop/mouse_orbit.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace Framework {

using namespace Engine;

void MouseOrbit_ForEditor::Start() {
    isCamera_ = GetComponent<Camera>() != nullptr;
}

void MouseOrbit_ForEditor::Update() {
    const Input& input = Input::Get();
    const Vector2 mouse{input.GetAxis("Mouse X"), input.GetAxis("Mouse Y")};
    if (input.GetMouseButton(0)) Pan(mouse * MovingSpeed);
    if (const float wheel = input.GetAxis("Mouse ScrollWheel"); wheel != 0) Zoom(wheel);
    if (input.GetMouseButton(1)) Turn(mouse * RotateSpeed);
}

void MouseOrbit_ForEditor::Pan(Vector2 motion) {
    Transform& transform = GetTransform();
    // Only the yaw is used, so a pitched object still pans in the horizontal plane.
    const Vector3 move = Quaternion::Euler(0, transform.EulerAngles().y, 0) * Vector3{motion.x, 0, motion.y};
    transform.SetPosition(transform.Position() + (isCamera_ ? -move : move));
}

void MouseOrbit_ForEditor::Zoom(float wheel) {
    Transform& transform = GetTransform();
    if (isCamera_) {
        transform.Translate({0, 0, wheel * ZoomSpeed});
        // Keeps the orbit's pivot in place: a wheel of 0.1 at speed 10 moves the camera 1 forward
        // and turns a distance of 5 into 4.
        distance -= wheel * ZoomSpeed;
    } else {
        transform.SetLocalScale(transform.LocalScale() - Vector3::one * (wheel / 5));
    }
}

void MouseOrbit_ForEditor::Turn(Vector2 angles) {
    Transform& transform = GetTransform();
    if (isCamera_) {
        const Vector3 pivot = transform.Position() + transform.Forward() * distance;
        // Yaw turns about the world's vertical axis and pitch about the camera's own sideways
        // axis, so the horizon does not tilt.
        transform.SetRotation(Quaternion::Euler(0, angles.x, 0) * transform.Rotation());
        transform.Rotate({-angles.y, 0, 0});
        // Backing off along the new forward leaves the pivot where it was.
        transform.SetPosition(pivot - transform.Forward() * distance);
    } else {
        transform.Rotate({0, -angles.x, 0});
        transform.Rotate({angles.y, 0, 0});
    }
}

}  // namespace Framework
