#include "platform/ui/canvas/ui_pass.h"

#include "platform/runtime/local.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/content_size_fitter.h"

namespace Engine {

namespace {

// A rebuild can dirty more, as when a text makes its font's texture grow. What is left waits for the next frame.
constexpr int kMostRounds = 4;

template <class T, class Action>
void ForEachLiving(const std::vector<Handle<T>>& handles, Action action) {
    for (const Handle<T>& handle : handles) {
        if (handle) Guard([&] { action(*handle); });
    }
}

}  // namespace

UiPass& UiPass::Get() {
    return Local<UiPass>();
}

void UiPass::Run() {
    if (std::exchange(running_, true)) return;
    ForEachLiving(std::vector(canvases_), [](Canvas& canvas) { canvas.FitToScreen(); });
    for (int round = 0; round < kMostRounds && !(fitters_.empty() && graphics_.empty()); ++round) {
        RebuildLayouts();
        RebuildGraphics();
    }
    ForEachLiving(canvases_, [](Canvas& canvas) { canvas.RefreshBatches(); });
    running_ = false;
}

void UiPass::Add(Canvas& canvas) {
    canvases_.emplace_back(canvas);
}

void UiPass::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiPass::Queue(ContentSizeFitter& fitter) {
    fitters_.emplace_back(fitter);
}

void UiPass::Queue(Graphic& graphic) {
    graphics_.emplace_back(graphic);
}

void UiPass::RebuildLayouts() {
    ForEachLiving(std::exchange(fitters_, {}), [](ContentSizeFitter& fitter) { fitter.Fit(); });
}

void UiPass::RebuildGraphics() {
    // Materials come after all meshes, so that a font's texture is uploaded once for all the glyphs that were added.
    const std::vector<Handle<Graphic>> graphics = std::exchange(graphics_, {});
    ForEachLiving(graphics, [](Graphic& graphic) { graphic.RebuildMeshIfDirty(); });
    ForEachLiving(graphics, [](Graphic& graphic) {
        if (graphic.IsActiveAndEnabled()) graphic.UpdateMaterial();
    });
}

}  // namespace Engine
