/*
 * Turns a camera's pose and settings into view and projection matrices, and converts points
 * between world, viewport and screen with them. The matrices are worked out anew on each call, so
 * a changed setting counts at once and nothing needs to be invalidated. An enabled camera stands
 * in the list of `RenderLists`, which the static lookups read. Drawing is left to the
 * `CameraPass`, which calls back here for matrices and uniforms.
 */
#include "platform/render/camera.h"

#include <cmath>
#include <limits>

#include "platform/render/camera_pass.h"
#include "platform/render/engine_uniforms.h"
#include "platform/render/render_lists.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

// Bounds the clip planes and the orthographic size, so that an infinite setting does not reach the
// matrices.
constexpr float kHuge = 1e9f;

/// NaN gives `low`.
float Within(float value, float low, float high) {
    // A comparison with NaN is false, which is what leads to `low`; `std::fmin(low, value)` tests
    // would not show it. Infinity ends at `high`.
    return value > low ? std::fmin(value, high) : low;
}

}  // namespace

Camera::Camera() : pass_(std::make_unique<CameraPass>(*this)) {}

Camera::~Camera() = default;

Camera* Camera::Main() {
    for (Camera* camera : Local<RenderLists>().cameras) {
        if (camera->GetSceneObject().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

Camera* Camera::Current() {
    return CameraPass::CurrentCamera();
}

// Returns a copy, so a caller can enable or disable cameras while looping over it.
std::vector<Camera*> Camera::All() {
    return Local<RenderLists>().cameras;
}

void Camera::OnEnable() {
    Local<RenderLists>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Local<RenderLists>().cameras, this);
}

void Camera::CopyFrom(const Camera& other) {
    // Assigns the settings part alone: the component itself and `pass_`, with its replacement
    // shader, stay as they are.
    static_cast<CameraSettings&>(*this) = other;
    GetTransform().SetPosition(other.GetTransform().Position());
    GetTransform().SetRotation(other.GetTransform().Rotation());
}

int Camera::PixelWidth() const {
    return targetTexture ? targetTexture->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Height() : Screen::Height();
}

float Camera::Aspect() const {
    // The cast avoids integer division: 1920 x 1080 gives 1.78, not 1. A height of 0 gives
    // infinity or NaN, which `Projection` clamps.
    return aspectOverride.value_or(static_cast<float>(PixelWidth()) / PixelHeight());
}

float Camera::DrawingDepth() const {
    return std::isnan(depth) ? -std::numeric_limits<float>::infinity() : depth;
}

Matrix4x4 Camera::WorldToCamera() const {
    if (viewOverride) return *viewOverride;
    const Transform& pose = GetTransform();
    const Vector3 position = pose.Position();
    Matrix4x4 view;
    // Each row is a camera axis, with the offset that moves the camera to the origin. With the
    // camera at z = 2 facing +z, a point at z = 7 gets -7 + 2 = -5: five units ahead, along -z.
    for (int row = 0; const Vector3 axis : {pose.Right(), pose.Up(), -pose.Forward()}) {
        view.SetRow(row++, WithW(axis, -Dot(axis, position)));
    }
    return view;
}

Matrix4x4 Camera::CameraToWorld() const {
    if (viewOverride) return Inverse(*viewOverride);
    // The -1 matches the negated forward axis in `WorldToCamera`; without it the two would not be
    // inverses.
    return Matrix4x4::TRS(GetTransform().Position(), GetTransform().Rotation(), {1, 1, -1});
}

Vector2 Camera::ClipPlanes() const {
    // Only an orthographic view may have its near plane at or behind the camera. The least gap to
    // the far plane grows with `near`, as a fixed one would be lost to float rounding at large
    // values: 0.3 needs a far plane of at least 0.30013.
    const float near = Within(nearClipPlane, orthographic ? -kHuge : 1e-4f, kHuge);
    return {near, Within(farClipPlane, near + (std::abs(near) + 1) * 1e-4f, 2 * kHuge)};
}

Matrix4x4 Camera::Projection() const {
    if (projectionOverride) return *projectionOverride;
    const auto [near, far] = ClipPlanes();
    const float aspect = Within(Aspect(), 1e-4f, 1e4f);
    if (!orthographic) return Matrix4x4::Perspective(Within(fieldOfView, 0.01f, 179), aspect, near, far);
    const float top = Within(orthographicSize, 1e-4f, kHuge);
    return Matrix4x4::Orthographic(-top * aspect, top * aspect, -top, top, near, far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 inView = WorldToCamera().MultiplyPoint(world);
    const Vector4 clip = Projection() * WithW(inView, 1);
    // In a perspective view this is a point level with the eye, which has no place on the picture.
    if (clip.w == 0) return {0, 0, -inView.z};
    return {(clip.x / clip.w + 1) / 2, (clip.y / clip.w + 1) / 2, -inView.z};
}

// With z known, "clip x = ndc x * clip w" and the same for y are two linear equations in x and y. That is more exact
// than inverting the projection, and holds for any projection.
Vector3 Camera::ViewportToView(Vector3 viewport) const {
    const Matrix4x4 projection = Projection();
    // `a` holds the factors of a plane: the view points that land on this viewport x. At 0.5 the
    // factor of row 3 is 0 and row 0 alone remains. `b` does the same for y.
    const Vector4 a = projection.Row(0) - projection.Row(3) * (viewport.x * 2 - 1);
    const Vector4 b = projection.Row(1) - projection.Row(3) * (viewport.y * 2 - 1);
    const float z = -viewport.z;
    const float restA = -(a.z * z + a.w), restB = -(b.z * z + b.w);
    const float determinant = a.x * b.y - a.y * b.x;
    // Cramer's rule below divides by this. At 0 no single x and y fit, so a point on the view axis
    // stands in.
    if (determinant == 0) return {0, 0, z};
    return {(restA * b.y - a.y * restB) / determinant, (a.x * restB - restA * b.x) / determinant, z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return CameraToWorld().MultiplyPoint(ViewportToView(viewport));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / PixelWidth(), screen.y / PixelHeight(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // The difference of two depths serves both kinds of view: in perspective the point at depth 0
    // is the eye, in an orthographic view the two differ in z alone.
    const Vector3 direction = ViewportToView(WithZ(viewport, 1)) - ViewportToView(WithZ(viewport, 0));
    return {ViewportToWorldPoint(WithZ(viewport, ClipPlanes().x)),
            Normalized(CameraToWorld().MultiplyVector(direction))};
}

void Camera::SetReplacementShader(Shader* shader, std::string tag) {
    pass_->SetReplacement(shader, std::move(tag));
}

void Camera::Render() {
    pass_->Run();
}

void Camera::DescribeTo(EngineUniforms& uniforms) const {
    uniforms.view = WorldToCamera();
    // Taken from the matrix and not the transform, so that it also fits a `viewOverride`.
    uniforms.cameraPosition = XYZ(CameraToWorld().Column(3));
    uniforms.cameraPlanes = WithZ(ClipPlanes(), orthographic ? 1 : 0);
    uniforms.cameraDepth = pass_->DepthTexture();
}

}  // namespace Engine
