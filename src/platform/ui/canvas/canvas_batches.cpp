/*
 * Walks a canvas's hierarchy at each refresh into a flat list of drawable elements, and turns that
 * list into merged vertices, triangles and draw calls only when it differs from the previous one.
 * Refresh drives this: Collect descends the tree and hands graphics to AddElement, then Rebuild
 * places the meshes in canvas space, numbers their looks and lets PlanBatches group them. Elements
 * are listed in hierarchy order, with a mask's push before its children and its pop after them.
 * Draw replays the stored calls, so it shows whatever the last Refresh left.
 */
#include "platform/ui/canvas/canvas_batches.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "platform/render/material.h"
#include "platform/render/painter.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas/batch_planner.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/ui_pass.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/mask.h"

namespace Engine {

namespace {

// The depth is held in eight bits, so below 255 nested masks a further one is drawn as a plain
// graphic instead of pushing, and the count cannot wrap to 0.
constexpr std::uint8_t kDeepestMask = 255;
// Farther than this from the plane of the canvas, perspective may show an element outside its bounds.
constexpr float kFlatDepth = 0.001f;

/// The enabled components of an object that bear on drawing.
struct Parts {
    // Skips the object's first component, so there must be at least one. The canvas is looked for
    // before the enabled test, since Collect has to see a disabled one too. Of several graphics
    // the first counts, while the alphas of all enabled groups multiply.
    explicit Parts(const SceneObject& object) {
        for (const Component* component : std::span(object.Components()).subspan(1)) {
            if (const auto* found = dynamic_cast<const Canvas*>(component)) canvas = found;
            if (!component->IsActiveAndEnabled()) continue;
            if (const auto* found = dynamic_cast<const Graphic*>(component)) {
                if (!graphic) graphic = found;
            } else if (const auto* foundMask = dynamic_cast<const Mask*>(component)) {
                mask = foundMask;
            } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
                alpha *= group->alpha;
            }
        }
    }

    const Canvas* canvas = nullptr;  // Also a disabled one, which hides its tree.
    const Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    float alpha = 1;
};

// Multiplies the groups of all ancestors up to the root, leaving out the object itself, whose own
// groups Collect applies. Two groups of 0.5 above give 0.25; no parent gives 1.
float GroupAlphaAbove(const Transform& transform) {
    const Transform* parent = transform.Parent();
    return parent ? Parts(parent->GetSceneObject()).alpha * GroupAlphaAbove(*parent) : 1;
}

/// Appends the vertices that the mesh's triangles use, as they lie on the canvas, and those triangles numbered anew
/// from the first of them; returns their bounds. A text keeps vertices for its characters without ink, which nothing
/// draws, so that a long run of them costs no place on the canvas or on the GPU.
BatchCandidate Place(const UiMesh& mesh, const Matrix4x4& toCanvas, Color tint, std::vector<BatchVertex>& placed,
                     std::vector<std::uint32_t>& triangles) {
    constexpr auto kNotPlaced = std::numeric_limits<std::uint32_t>::max();
    // Starts inside out, so that the first placed vertex sets both corners. A mesh without indices
    // would keep the infinities, but AddElement does not list one.
    BatchCandidate bounds{.min = {Math::kInfinity, Math::kInfinity}, .max = {-Math::kInfinity, -Math::kInfinity}};
    std::vector<std::uint32_t> placedAs(mesh.Vertices().size(), kNotPlaced);
    const std::size_t first = placed.size();
    for (const std::uint32_t index : mesh.Indices()) {
        if (placedAs[index] == kNotPlaced) {
            // Counted from this mesh's own first vertex: with 10 vertices already placed, the
            // indices 7, 2, 7 become 0, 1, 0 and only two vertices are added.
            placedAs[index] = static_cast<std::uint32_t>(placed.size() - first);
            BatchVertex vertex = mesh.Vertices()[index];
            const Vector3 position = vertex.position = toCanvas.MultiplyPoint(vertex.position);
            if (tint != Color::white) vertex.color = ToColor32(ToColor(vertex.color) * tint);
            placed.push_back(vertex);
            bounds.min = {std::min(bounds.min.x, position.x), std::min(bounds.min.y, position.y)};
            bounds.max = {std::max(bounds.max.x, position.x), std::max(bounds.max.y, position.y)};
            bounds.isBarrier = bounds.isBarrier || std::abs(position.z) > kFlatDepth;
        }
        triangles.push_back(placedAs[index]);
    }
    return bounds;
}

}  // namespace

// Packs the small fields into one number and mixes it with the two pointers. A collision only
// costs time, as the map still compares looks with ==.
std::size_t CanvasBatches::Look::Hash::operator()(const Look& look) const {
    const std::size_t stencil = look.stencil.reference | look.stencil.readMask << 8 |
                                static_cast<std::size_t>(look.stencil.onPass) << 16 |
                                static_cast<std::size_t>(look.colorWrite) << 24;
    std::size_t hash = std::hash<const void*>()(look.material);
    for (const std::size_t part : {std::hash<const void*>()(look.texture), stencil})
        hash ^= part + 0x9E3779B97F4A7C15 + (hash << 6) + (hash >> 2);
    return hash;
}

// Swapping keeps the storage of both lists for reuse. A canvas that is hidden, or drawn within the
// one above, lists nothing, so one rebuild drops its old calls and later frames skip it.
void CanvasBatches::Refresh(const Canvas& canvas) {
    std::swap(elements_, lastElements_);
    elements_.clear();
    if (canvas.SortsItself() && canvas.IsShown()) {
        Collect(canvas.GetTransform(), {.alpha = GroupAlphaAbove(canvas.GetTransform())}, canvas);
    }
    if (elements_ != lastElements_) Rebuild();
}

// Material and texture are looked up through their handles at every draw, since a call can stay in
// use for many frames without a rebuild.
void CanvasBatches::Draw(Painter& painter, const Matrix4x4& canvasToWorld) {
    for (Call& call : calls_) {
        call.batch.material = call.material.Get();
        call.batch.texture = call.texture.Get();
        painter.Draw(buffer_, call.batch, canvasToWorld);
    }
}

// Takes `inherited` by value, so that what one branch changes does not leak into its siblings.
void CanvasBatches::Collect(const Transform& transform, Inherited inherited, const Canvas& canvas) {
    const Parts parts(transform.GetSceneObject());
    if (&transform != &canvas.GetTransform()) {
        // A nested canvas that sorts itself is left to its own batches; a disabled one hides its
        // whole branch.
        if (parts.canvas && (!parts.canvas->IsEnabled() || parts.canvas->overrideSorting)) return;
        inherited.toCanvas = inherited.toCanvas * Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(),
                                                                 transform.LocalScale());
    }
    inherited.alpha *= parts.alpha;
    // Leaves before any mask is pushed, so pushes and pops stay paired. The negated test also
    // treats NaN as invisible.
    if (!(inherited.alpha > 0)) return;

    const std::uint8_t depth = inherited.maskDepth;
    const bool masks = parts.graphic && parts.mask && depth < kDeepestMask;
    if (masks) {
        // For an outermost mask, the push gets depth 0, the children are drawn inside depth 1, and
        // the pop below gets 0 again.
        AddElement(*parts.graphic, inherited, StencilState::PushMask(depth), parts.mask->showMaskGraphic);
        ++inherited.maskDepth;
    } else if (parts.graphic) {
        AddElement(*parts.graphic, inherited, depth > 0 ? StencilState::Inside(depth) : StencilState{}, true);
    }
    for (const Transform* child : transform.Children()) {
        if (child->GetSceneObject().IsActiveSelf()) Collect(*child, inherited, canvas);
    }
    // The same graphic again, after all children and without colour, to undo the push before the
    // siblings that follow are drawn.
    if (masks) AddElement(*parts.graphic, inherited, StencilState::PopMask(depth), false);
}

void CanvasBatches::AddElement(const Graphic& graphic, const Inherited& inherited, StencilState stencil,
                               bool colorWrite) {
    const UiRenderer& renderer = graphic.GetRenderer();
    const Color tint = renderer.tint.WithAlpha(renderer.tint.a * renderer.alpha * inherited.alpha);
    // For a mask this drops push and pop alike, since both calls see the same mesh and alpha.
    if (renderer.GetMesh().Indices().empty() || !(tint.a > 0)) return;
    elements_.push_back({&graphic,
                         renderer.Revision(),
                         inherited.toCanvas,
                         tint,
                         {renderer.GetMaterial(), renderer.GetTexture(), stencil, colorWrite}});
}

void CanvasBatches::Rebuild() {
    UiPass::Get().CountRebuild();

    // Numbered in the order in which they first come, and found by their hash, so that a canvas of many textures is
    // rebuilt in a time that grows with their number.
    std::unordered_map<Look, int, Look::Hash> kinds;
    std::vector<BatchCandidate> candidates;
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> triangles;
    // Where each element's vertices and triangles begin, and where the last one's end.
    std::vector<std::size_t> firstVertices{0}, firstIndices{0};
    for (const Element& element : elements_) {
        candidates.push_back(
            Place(element.graphic->GetRenderer().GetMesh(), element.toCanvas, element.tint, vertices, triangles));
        firstVertices.push_back(vertices.size());
        firstIndices.push_back(triangles.size());
        // An unseen look gets the count so far as its number, and a known one keeps its own: three
        // elements whose first and last looks match get kinds 0, 1, 0.
        candidates.back().kind = kinds.try_emplace(element.look, static_cast<int>(kinds.size())).first->second;
    }

    buffer_.Clear();
    calls_.clear();
    for (const std::vector<std::size_t>& members : PlanBatches(candidates)) {
        const std::size_t firstIndex = buffer_.IndexCount();
        for (const std::size_t member : members) {
            // The offsets have one entry more than there are elements: with firstVertices at 0, 4,
            // 10, element 1 takes the 6 vertices from 4 on.
            buffer_.Append(
                std::span(vertices).subspan(firstVertices[member], firstVertices[member + 1] - firstVertices[member]),
                std::span(triangles).subspan(firstIndices[member], firstIndices[member + 1] - firstIndices[member]));
        }
        // The elements of one batch share a look, so the first member's stands for all. This needs
        // each batch to have a member.
        const Look& look = elements_[members.front()].look;
        const Batch batch{.firstIndex = firstIndex,
                          .indexCount = buffer_.IndexCount() - firstIndex,
                          .stencil = look.stencil,
                          .colorWrite = look.colorWrite};
        calls_.push_back({batch, look.material, look.texture});
    }
}

}  // namespace Engine
