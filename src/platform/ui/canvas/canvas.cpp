/*
 * Places a canvas on the screen or before a camera, sets its scale and says where its batches are
 * drawn. Nested canvases defer to the root for camera, overlay state and pixel snapping, so many
 * questions first climb the hierarchy. `FitToScreen` is the centre: enabling the canvas or
 * changing its mode, camera or scale ends there, and it sizes the rect so that one canvas unit
 * covers `scaleFactor_` pixels. Drawing itself is left to `CanvasBatches`, and `UiPass` knows the
 * canvas while it is enabled.
 */
#include "platform/ui/canvas/canvas.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas/canvas_batches.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/canvas/ui_pass.h"
#include "platform/ui/graphics/graphic.h"

namespace Engine {

namespace {

constexpr float kSmallestScale = 0.01f;
constexpr float kLargestScale = 100;

/// The height of a camera's view, in world units, at a distance from it.
float ViewHeightAt(const Camera& camera, float distance) {
    // Measured between the middle of the view's bottom and top edges, so it needs no knowledge of
    // the camera's projection.
    return Distance(camera.ViewportToWorldPoint({0.5f, 0, distance}), camera.ViewportToWorldPoint({0.5f, 1, distance}));
}

}  // namespace

Canvas::Canvas() : batches_(std::make_unique<CanvasBatches>()) {}

Canvas::~Canvas() = default;

Canvas* Canvas::Above(const SceneObject& object) {
    return object.GetComponentInParent<Canvas>(true);
}

// The search starts at the parent object, since starting here would find this canvas itself.
Canvas* Canvas::ParentCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? Above(parent->GetSceneObject()) : nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* parent = ParentCanvas();
    return parent ? parent->RootCanvas() : *this;
}

// A nested canvas is shown only if each canvas above it is active and enabled too.
bool Canvas::IsShown() const {
    const Canvas* parent = ParentCanvas();
    return IsActiveAndEnabled() && (!parent || parent->IsShown());
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    FitToScreen();
}

Camera* Canvas::WorldCamera() const {
    return RootCanvas().camera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera;
    FitToScreen();
}

// Null means that no camera takes part. A World canvas without a camera of its own falls back to
// the main one.
Camera* Canvas::EventCamera() const {
    if (IsOverlay()) return nullptr;
    Camera* camera = WorldCamera();
    return camera ? camera : Camera::Main();
}

// A root in Camera mode without a camera counts as overlay, so it is fitted to the screen instead.
bool Canvas::IsOverlay() const {
    const Canvas& root = RootCanvas();
    return root.renderMode_ == RenderMode::Overlay || (root.renderMode_ == RenderMode::Camera && !root.camera_);
}

void Canvas::SetScaleFactor(float factor) {
    // The negated test also rejects NaN, which the clamp below could not be relied on to catch.
    if (!(factor > 0)) throw Error("the scale factor of a canvas must be above 0, not {}", factor);
    if (!Assign(scaleFactor_, Math::Clamp(factor, kSmallestScale, kLargestScale))) return;
    RebuildGraphics();
    FitToScreen();
}

// Goes from the element's space to the root canvas, rounds there in whole pixels counted from the
// rect's lowest corner, and goes back. The depth on the canvas is kept, so only the position
// within its plane changes.
Vector2 Canvas::SnapToPixels(const Transform& element, Vector2 point) const {
    const Canvas& root = RootCanvas();
    if (!root.pixelPerfect || root.renderMode_ == RenderMode::World) return point;

    const RectTransform& screen = root.GetRectTransform();
    const Vector3 corner = WithZ(screen.LocalRect().Min());
    const Vector3 onCanvas = screen.InverseTransformPoint(element.TransformPoint(WithZ(point)));
    const Vector2 pixel = XY(onCanvas - corner) * root.scaleFactor_;
    // At scale 2, 10.3 units are 20.6 pixels, which round to 21 and give 10.5. Adding a half and
    // taking the floor rounds halves the same way on both sides of zero.
    const Vector2 snapped = Vector2{std::floor(pixel.x + 0.5f), std::floor(pixel.y + 0.5f)} / root.scaleFactor_;
    return XY(element.InverseTransformPoint(screen.TransformPoint(corner + WithZ(snapped, onCanvas.z))));
}

BatchPlacement Canvas::Placement() const {
    using Space = BatchPlacement::Space;
    // A canvas that does not sort itself is drawn as part of its parent, so it must have one here.
    if (!SortsItself()) return ParentCanvas()->Placement();
    const Space space = IsOverlay()                             ? Space::Overlay
                        : GetRenderMode() == RenderMode::Camera ? Space::Camera
                                                                : Space::World;
    return {space, EventCamera(), GetSceneObject().Layer(), sortingOrder, RootCanvas().GetTransform().Position()};
}

void Canvas::FitToScreen() {
    // Only an active root in a screen mode is fitted. Nested and World canvases keep the rect they
    // were given.
    if (!IsActiveAndEnabled() || renderMode_ == RenderMode::World || !IsRoot()) return;
    const Camera* camera = EventCamera();
    const Vector2 pixels{static_cast<float>(camera ? camera->PixelWidth() : Screen::Width()),
                         static_cast<float>(camera ? camera->PixelHeight() : Screen::Height())};

    const auto* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->IsEnabled() &&
        Assign(scaleFactor_, Math::Clamp(scaler->ScaleFor(pixels), kSmallestScale, kLargestScale))) {
        RebuildGraphics();
    }

    RectTransform& rect = GetRectTransform();
    // The positions set below are the centre of the view, so the pivot has to be the centre too.
    rect.SetPivot({0.5f, 0.5f});
    // 1920 by 1080 pixels at scale 2 give a rect of 960 by 540 units, which the local scale below
    // stretches back over the view.
    rect.SetSizeDelta(pixels / scaleFactor_);
    if (camera) {
        const Transform& eye = camera->GetTransform();
        const Vector3 position = eye.Position() + eye.Forward() * planeDistance;
        // Leaves the previous position, rotation and local scale in place; the pivot and size are
        // already updated.
        if (!IsFinite(position)) return;
        rect.SetPosition(position);
        rect.SetRotation(eye.Rotation());
        // World units per pixel times pixels per canvas unit. A view 10 high over 1080 pixels at
        // scale 2 gives about 0.0185, and 540 units then span 10.
        rect.SetLocalScale(Vector3::one * (ViewHeightAt(*camera, planeDistance) / pixels.y * scaleFactor_));
    } else {
        // Overlay space counts in pixels: with the centre at half the size, the rect's lowest
        // corner falls on the origin.
        rect.SetPosition(WithZ(pixels / 2));
        rect.SetRotation({});
        rect.SetLocalScale(Vector3::one * scaleFactor_);
    }
}

void Canvas::RefreshBatches() {
    batches_->Refresh(*this);
}

int Canvas::BatchCount() const {
    return batches_->Count();
}

void Canvas::OnEnable() {
    UiPass::Get().Add(*this);
    StartDrawing();
    RebuildGraphics();
    FitToScreen();
}

void Canvas::OnDisable() {
    UiPass::Get().Remove(*this);
    StopDrawing();
}

void Canvas::DrawBatches(Painter& painter) {
    batches_->Draw(painter, GetTransform().LocalToWorld());
}

void Canvas::RebuildGraphics() const {
    for (Graphic* graphic : GetSceneObject().GetComponentsInChildren<Graphic>()) graphic->RefillMesh();
}

}  // namespace Engine
