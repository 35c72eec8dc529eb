/*
 * Checks that a scrolling list costs about the same whether it holds 100 items or 100,000, and
 * that it stops making cells once it has warmed up. Each size gets a runtime and a canvas of its
 * own, and the same fling runs first untimed and then timed.
 */
#include "measure.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas/canvas.h"
#include "support/ui_builder.h"
#include "ui/bindings.h"
#include "ui/lists/scroll_rect_loop.h"

namespace {

using namespace Engine;

struct Fling {
    double seconds;
    int newCells;
};

/// Frames in which the list moves 90 units, to and fro. Nothing is drawn, so that the list's own work is what counts.
Fling FlingThrough(int items) {
    Runtime runtime({}, Bindings::Ui);
    Canvas& canvas = Testing::MakeCanvas();
    canvas.SetEnabled(false);
    ScrollView& scroll = Testing::AddScrollView(canvas, {0, 0, 400, 600}, {400, 600});
    auto& list = scroll.GetSceneObject().AddComponent<Framework::ScrollRectLoop>();
    list.Init(Framework::ScrollDir::Vertical, {400, 50}, {},
              {[](RectTransform* cell, int index, int) { cell->SetName(std::to_string(index)); }}, {});
    list.SetTotalCellNum(items);
    list.SetOffset(1, list.ScrollRange(1) / 2 - 1000);

    const auto frames = [&] {
        for (int frame = 0; frame < 2000; ++frame) {
            // The direction turns every 20 frames, so a sweep covers 20 * 90 = 1,800 units, and
            // starting near the middle keeps room on either side.
            scroll.SetVelocity({0, frame / 20 % 2 ? -5400.0f : 5400.0f});
            runtime.RunFrame(1.0f / 60);
        }
    };
    frames();
    // Counted after the untimed run, so that only cells added later are new.
    const int warmCells = scroll.content->ChildCount();
    const double seconds = Bench::Seconds(frames);
    return {seconds, scroll.content->ChildCount() - warmCells};
}

void FlingingALongList(benchmark::State& state) {
    for (auto _ : state) {
        const Fling few = FlingThrough(100), many = FlingThrough(100'000);
        Bench::ReportAtMost(state, "100,000 items against 100", many.seconds / few.seconds, 1.2);
        Bench::ReportAtMost(state, "new cells once warm", many.newCells, 0);
    }
}
BENCHMARK(FlingingALongList)->Iterations(1);

}  // namespace
