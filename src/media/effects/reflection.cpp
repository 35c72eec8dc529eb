#include "media/effects/reflection.h"

#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

namespace {

constexpr int kDepthBits = 16;
constexpr char kTextureProperty[] = "_RefTexture";

struct ReflectionState {
    bool rendering = false;
};

// A plane (a, b, c, d) holds the points with ax + by + cz + d = 0.

Matrix4x4 MirrorIn(Vector4 plane) {
    Matrix4x4 mirror;
    for (int row = 0; row < 3; ++row) mirror.SetRow(row, mirror.Row(row) - plane * (2 * XYZ(plane)[row]));
    return mirror;
}

Vector4 TransformPlane(const Matrix4x4& matrix, Vector4 plane) {
    return Transposed(Inverse(matrix)) * plane;
}

/// Moves the near plane onto `plane`, given in view space, so that nothing behind it is drawn.
Matrix4x4 WithNearPlane(Matrix4x4 projection, Vector4 plane) {
    const Vector4 inClipSpace = TransformPlane(projection, plane);
    const Vector4 farCorner = Inverse(projection) * Vector4{Math::Sign(inClipSpace.x), Math::Sign(inClipSpace.y), 1, 1};
    const float scale = 2 * Dot(projection.Row(3), farCorner) / Dot(plane, farCorner);
    if (std::isfinite(scale)) projection.SetRow(2, plane * scale - projection.Row(3));
    return projection;
}

}  // namespace

void Reflection::Init() {
    if (!CheckBaseSetting()) return;
    RenderTexture& texture = Create<RenderTexture>(mainCamera->PixelWidth(), mainCamera->PixelHeight(), kDepthBits);
    texture.wrapMode = WrapMode::Repeat;
    Destroy(std::exchange(refTexture_, texture).Get());

    if (!refCamera_) {
        // Where a script destroyed the camera alone, its object takes the new one, and still goes with the mirror.
        if (!refCameraObject_) refCameraObject_ = SceneObject::New("refCamera");
        refCamera_ = refCameraObject_->AddComponent<Camera>();
        refCamera_->SetEnabled(false);
    }
    refCamera_->CopyFrom(*mainCamera);
    refCamera_->cullingMask = Layers::Get().MaskOf(cullingMask);
    refCamera_->targetTexture = refTexture_;
    refCamera_->invertCulling = !mainCamera->invertCulling;
    projection_ = mainCamera->Projection();

    if (!refMat_) refMat_ = PanelMaterial();
}

Material* Reflection::PanelMaterial() const {
    const Renderer* renderer = panel->GetComponent<Renderer>();
    return renderer ? renderer->SharedMaterial() : nullptr;
}

void Reflection::OnWillRenderObject(Camera&) {
    bool& rendering = Local<ReflectionState>().rendering;
    if (rendering || !CheckBaseSetting()) return;
    // A script may have destroyed the material, or the camera or the picture, which are then made again as at the
    // start. Without a material to show it, a picture made afresh at each draw would show nothing.
    if (!refMat_) refMat_ = PanelMaterial();
    if (!refMat_) return;
    if (!refCamera_ || !refTexture_) Init();
    AimCamera();

    // The panel may be in the picture, and cannot sample a texture that is being drawn into.
    refMat_->SetTexture(kTextureProperty, nullptr);
    rendering = true;
    Guard([&] { refCamera_->Render(); });
    rendering = false;
    refMat_->SetTexture(kTextureProperty, refTexture_.Get());
}

void Reflection::AimCamera() {
    const Vector3 normal = panel->Up();
    const Vector4 plane = WithW(normal, -Dot(normal, panel->Position()));
    const Matrix4x4 mirror = MirrorIn(plane);
    const Matrix4x4 view = mainCamera->WorldToCamera() * mirror;
    refCamera_->viewOverride = view;
    refCamera_->projectionOverride = WithNearPlane(projection_, TransformPlane(view, plane));
    refCamera_->GetTransform().SetPosition(mirror.MultiplyPoint(mainCamera->GetTransform().Position()));
}

void Reflection::OnDestroy() {
    Destroy(refTexture_.Get());
    Destroy(refCameraObject_.Get());
    if (refMat_) refMat_->SetTexture(kTextureProperty, nullptr);
}

}  // namespace Velk
