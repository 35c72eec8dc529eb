/*
 * Times the UI pass over an inventory screen that does not change, and checks that the screen is
 * drawn in few calls and not rebuilt. One frame runs before the rebuild counter is read, so the
 * first build stays out of it; the loop then runs the pass alone, and a last frame supplies the
 * draw calls.
 */
#include "measure.h"
#include "platform/bindings.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/ui_pass.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "support/ui_builder.h"

namespace {

using namespace Engine;

constexpr float kFrameTime = 1.0f / 60;

/// An inventory of 100 slots, each a sprite of one atlas with a label on it.
void BuildInventory() {
    const Canvas& canvas = Testing::MakeCanvas();
    auto& atlas = Create<Texture2D>(320, 320);
    for (int slot = 0; slot < 100; ++slot) {
        // Slot 37 is column 7 of row 3: it stands at (896, 216) and shows the atlas from (224,
        // 96). Ten cells of 32 fill the 320 units of the atlas.
        const auto column = static_cast<float>(slot % 10);
        const auto row = static_cast<float>(slot / 10);
        auto& image = Testing::AddElement<Image>(canvas, "Slot", {column * 128, row * 72, 120, 64});
        image.SetSprite(&Create<Sprite>(atlas, Rect{column * 32, row * 32, 32, 32}));
        Testing::AddElement<Text>(image, "Label", {4, 4, 112, 24}).SetText(fmt::format("物品 Item {}", slot));
    }
}

void CanvasOf200ImagesAndTexts(benchmark::State& state) {
    Runtime runtime({}, Bindings::Platform);
    BuildInventory();
    runtime.RunFrame(kFrameTime);

    const int rebuildsBefore = UiPass::Get().RebuildCount();
    for (auto _ : state) UiPass::Get().Run();
    runtime.RunFrame(kFrameTime);
    Bench::ReportAtMost(state, "draw calls", Graphics::DrawCalls(), 10);
    Bench::ReportAtMost(state, "rebuilds without a change", UiPass::Get().RebuildCount() - rebuildsBefore, 0);
}
BENCHMARK(CanvasOf200ImagesAndTexts)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
