/*
 * Tracks what has changed in a graphic and rebuilds its mesh later. Setters mark it dirty and
 * queue it with the UiPass once; RebuildMeshIfDirty then fills the mesh and lets the modifiers on
 * the same object rework it. Marking does nothing while the graphic is inactive, and disabling
 * clears the mesh.
 */
#include "platform/ui/graphics/graphic.h"

#include "platform/render/material.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/ui_pass.h"
#include "platform/ui/graphics/mesh_modifier.h"
#include "platform/ui/layout/layout.h"

namespace Engine {

namespace {

/// An effect may multiply the triangles of its graphic, and effects stack; past this many corners of triangles, some
/// 43,000 quads, the effects that remain are left out.
constexpr std::size_t kMostCornersToModify = 1 << 18;

}  // namespace

void Graphic::SetColor(Color color) {
    // Setting the same color again costs no rebuild.
    if (Assign(color_, color)) SetVerticesDirty();
}

Material* Graphic::GetMaterial() const {
    return material_.Get();
}

void Graphic::SetMaterial(Material* material) {
    material_ = material;
    SetMaterialDirty();
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Above(GetSceneObject());
}

Vector2 Graphic::PixelAdjustedPoint(Vector2 point) const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->SnapToPixels(GetTransform(), point) : point;
}

Rect Graphic::PixelAdjustedRect() const {
    const Rect& rect = GetRectTransform().LocalRect();
    const Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->RootCanvas().pixelPerfect) return rect;
    // Each corner is snapped by itself, so both edges land on pixels and the size may change
    // slightly.
    return Rect::FromCorners(PixelAdjustedPoint(rect.Min()), PixelAdjustedPoint(rect.Max()));
}

void Graphic::SetVerticesDirty() {
    if (!IsActiveAndEnabled()) return;
    meshIsDirty_ = true;
    Queue();
    onVerticesDirty();
}

void Graphic::SetLayoutDirty() {
    if (!IsActiveAndEnabled()) return;
    Layout::MarkDirty(GetSceneObject());
    onLayoutDirty();
}

void Graphic::SetMaterialDirty() {
    if (IsActiveAndEnabled()) Queue();
}

void Graphic::SetAllDirty() {
    SetMaterialDirty();
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::RefillMesh() {
    // Unlike SetVerticesDirty, this raises no event, and it skips a graphic whose mesh has never
    // been filled.
    if (!hasFilledMesh_ || !IsActiveAndEnabled()) return;
    meshIsDirty_ = true;
    Queue();
}

void Graphic::UpdateMaterial() {
    renderer_.SetMaterial(material_.Get(), MainTexture());
}

void Graphic::OnDisable() {
    renderer_.EditMesh().Clear();
    Layout::MarkDirty(GetSceneObject());
}

void Graphic::OnRectChanged() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::FillMesh(UiMesh& mesh) {
    mesh.AddRect(PixelAdjustedRect(), {0, 0, 1, 1}, ToColor32(color_));
}

void Graphic::Queue() {
    if (!std::exchange(queued_, true)) UiPass::Get().Queue(*this);
}

void Graphic::RebuildMeshIfDirty() {
    // Both flags are cleared before the mesh is filled, so that a change made meanwhile queues the
    // graphic again instead of being lost. A graphic queued for its material alone stops at the
    // next line.
    queued_ = false;
    if (!std::exchange(meshIsDirty_, false) || !IsActiveAndEnabled()) return;
    UiPass::Get().CountRebuild();
    hasFilledMesh_ = true;

    UiMesh& mesh = renderer_.EditMesh();
    mesh.Clear();
    FillMesh(mesh);
    GetSceneObject().Notify<MeshModifier>([&](MeshModifier& modifier) {
        // Checked before each modifier, not after: an effect that takes 60,000 corners to 300,000
        // still runs, and the next one is left out, as 300,000 is over the limit of 262,144.
        if (mesh.Indices().size() <= kMostCornersToModify) return modifier.ModifyMesh(mesh);
        Debug::LogError(
            fmt::format("the mesh of '{}' is too large for its effects, with {} corners of triangles: "
                        "the {} is left out",
                        Name(), mesh.Indices().size(), TypeName(typeid(modifier))));
    });
}

}  // namespace Engine
