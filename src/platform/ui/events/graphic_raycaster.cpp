/*
 * Finds the graphics under a screen point. Raycast gathers the targets of one canvas from front to
 * back and keeps those whose rectangle, masks, canvas groups and own test accept the point.
 * FrontMostHit takes the first hit of each enabled raycaster and compares them by DrawRank, which
 * orders graphics across canvases by when they are drawn. The order in CollectTargets and the
 * order in DrawRank must therefore agree with each other and with the drawing.
 */
#include "platform/ui/events/graphic_raycaster.h"

#include <algorithm>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/ui_pass.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/mask.h"
#include "platform/ui/rects/screen_space.h"

namespace Engine {

namespace {

// Climbs to the canvas that decides the sorting. A canvas that does not sort itself must have a
// parent canvas, since that pointer is followed unchecked.
const Canvas& SortingCanvasOf(const Canvas& canvas) {
    return canvas.SortsItself() ? canvas : SortingCanvasOf(*canvas.ParentCanvas());
}

/// Lists the raycast targets from front to back.
void CollectTargets(const SceneObject& object, std::vector<Graphic*>& targets) {
    const std::vector<Transform*>& children = object.GetTransform().Children();
    // Later siblings are drawn over earlier ones, and children over their parent, so the children
    // are walked backwards and the object's own graphics come last.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const SceneObject& childObject = (*child)->GetSceneObject();
        // A nested canvas is left out with all below it; its own raycaster reports those graphics,
        // and FrontMostHit weighs them.
        if (childObject.IsActiveSelf() && !childObject.GetComponent<Canvas>()) CollectTargets(childObject, targets);
    }
    for (Component* component : object.Components()) {
        auto* graphic = Cast<Graphic>(component);
        if (graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled()) targets.push_back(graphic);
    }
}

bool IsInsideMasks(const Graphic& graphic, const Canvas& sortingCanvas, Vector2 point, const Camera* camera) {
    // The loop ends only at the sorting canvas, which must therefore be the graphic's object or
    // one above it. A mask on that canvas's own object still counts, as it is tested before the
    // return; masks further up do not.
    for (const Transform* level = &graphic.GetTransform();; level = level->Parent()) {
        const auto* mask = level->GetComponent<Mask>();
        if (mask && mask->IsEnabled() && !ScreenSpace::Contains(mask->GetRectTransform(), point, camera)) return false;
        if (level == &sortingCanvas.GetTransform()) return true;
    }
}

/// Greater for a graphic that is drawn later.
auto DrawRank(const Graphic& graphic) {
    const Canvas& canvas = SortingCanvasOf(*graphic.GetCanvas());
    const BatchPlacement placement = canvas.Placement();
    const float cameraDepth = placement.camera ? placement.camera->DrawingDepth() : 0;
    const float distance =
        placement.camera ? Distance(placement.camera->GetTransform().Position(), placement.position) : 0;
    const auto& canvases = UiPass::Get().Canvases();
    // The position in the pass's list settles ties between canvases that are equal in all the
    // earlier parts of the rank.
    const auto age = std::find(canvases.begin(), canvases.end(), &canvas) - canvases.begin();

    // Sibling indices from the canvas down, compared from the left. A graphic at {2} ranks below
    // its child at {2, 0}, and both rank below their next sibling at {3}, which matches the order
    // of drawing.
    std::vector<int> path;
    for (const Transform* level = &graphic.GetTransform(); level != &canvas.GetTransform(); level = level->Parent()) {
        path.insert(path.begin(), level->SiblingIndex());
    }
    // Earlier parts outweigh later ones: an overlay canvas beats any camera's, whatever its
    // sorting order. The distance is negated so that the nearer canvas ranks higher: -5 is greater
    // than -8.
    return std::tuple(placement.space == BatchPlacement::Space::Overlay, cameraDepth,
                      placement.space == BatchPlacement::Space::Camera, placement.sortingOrder, -distance, age, path);
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPoint) const {
    const auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsShown()) return {};
    Camera* camera = canvas->EventCamera();
    // A canvas whose camera is switched off takes no hits, while one without a camera goes on.
    if (camera && !camera->IsActiveAndEnabled()) return {};

    std::vector<Graphic*> targets;
    CollectTargets(GetSceneObject(), targets);
    std::vector<RaycastResult> results;
    for (Graphic* graphic : targets) {
        SceneObject& object = graphic->GetSceneObject();
        if (ScreenSpace::Contains(graphic->GetRectTransform(), screenPoint, camera) &&
            IsInsideMasks(*graphic, SortingCanvasOf(*canvas), screenPoint, camera) &&
            CanvasGroup::AllAbove(object, [](const CanvasGroup& group) { return group.blocksRaycasts; }) &&
            graphic->AcceptsPointer(screenPoint, camera)) {
            results.push_back({object, graphic, camera});
        }
    }
    return results;
}

std::optional<RaycastResult> GraphicRaycaster::FrontMostHit(Vector2 screenPoint) {
    std::optional<RaycastResult> front;
    for (const Handle<Canvas>& canvas : UiPass::Get().Canvases()) {
        const auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->IsEnabled()) continue;
        const std::vector<RaycastResult> hits = raycaster->Raycast(screenPoint);
        // The first hit is enough, because Raycast lists them front to back. On equal ranks the
        // canvas met earlier stays in front.
        if (!hits.empty() && (!front || DrawRank(*front->graphic) < DrawRank(*hits.front().graphic)))
            front = hits.front();
    }
    return front;
}

}  // namespace Engine
