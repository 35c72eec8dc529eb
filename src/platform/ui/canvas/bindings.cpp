/*
 * Exposes canvases, their scalers and their groups to scripts and content. Values whose change
 * needs follow-up work are bound as properties with setters, the others as fields that are written
 * directly.
 */
#include "platform/ui/canvas/bindings.h"

#include "platform/binding/registry.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/canvas/ui_pass.h"

namespace Engine {

void BindCanvases(Registry& registry) {
    /// Where a canvas draws: over the screen, in front of its camera, or in the world.
    registry.Enum<RenderMode>(
        "Engine.RenderMode",
        {{"Overlay", RenderMode::Overlay}, {"Camera", RenderMode::Camera}, {"World", RenderMode::World}});

    // The setters of mode, camera and scale refit the canvas at once. `planeDistance`,
    // `sortingOrder` and `pixelPerfect` are plain values that the canvas reads when it is next
    // fitted, placed or asked to snap a point. `RebuildAll` concerns no single canvas: it runs the
    // shared `UiPass`, which canvases join when enabled.
    registry.Class<Canvas, Component>("Engine.Canvas")
        .Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode, kScriptsAndContent)
        .Property("worldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera, kScriptsAndContent)
        .Property("scaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor, kScriptsAndContent)
        .Field("planeDistance", &Canvas::planeDistance, kScriptsAndContent)
        .Field("sortingOrder", &Canvas::sortingOrder, kScriptsAndContent)
        .Field("overrideSorting", &Canvas::overrideSorting, kScriptsAndContent)
        .Field("pixelPerfect", &Canvas::pixelPerfect, kScriptsAndContent)
        .ReadOnly("rootCanvas", &Canvas::RootCanvas)
        .Static("RebuildAll", [] { UiPass::Get().Run(); });

    // Outside World mode, an enabled scaler on a root canvas's object decides `scaleFactor` at
    // each fit, replacing a value that was set by hand.
    registry.Class<CanvasScaler, Component>("Engine.CanvasScaler")
        .Property("referenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution,
                  kScriptsAndContent)
        .Property("match", &CanvasScaler::Match, &CanvasScaler::SetMatch, kScriptsAndContent);

    // Plain fields: writing one runs no setter.
    registry.Class<CanvasGroup, Component>("Engine.CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha, kScriptsAndContent)
        .Field("interactable", &CanvasGroup::interactable, kScriptsAndContent)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, kScriptsAndContent);
}

}  // namespace Engine
