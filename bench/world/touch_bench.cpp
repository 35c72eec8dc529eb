/*
 * Counts allocations and listener calls while fingers drag. Touches are pushed into the input, a
 * new input frame begins, and the dispatcher's late update is the step whose allocations are
 * counted.
 */
#include "allocations.h"
#include "measure.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "world/bindings.h"
#include "world/input/touch_dispatcher.h"

namespace {

using namespace Engine;

// One finger drags, then two. Only the frame in which a finger comes down may allocate.
void TouchHubFrames(benchmark::State& bench) {
    Runtime runtime{{}, Bindings::World};
    Velk::TouchDispatcher& hub = *Velk::TouchDispatcher::Instance();
    int deliveries = 0;
    hub.AddTouchMovedListener([&](Velk::TouchEventParam&) { ++deliveries; });
    hub.AddMultiTouchMovedListener([&](Velk::MultiTouchEventParam&) { ++deliveries; });

    const auto poll = [&](int finger, TouchPhase phase, int x) {
        Input::Get().PushTouch(finger, phase, {static_cast<float>(x), 0});
        Input::Get().BeginFrame();
        return Bench::Allocations([&] { hub.LateUpdate(); });
    };
    for (auto _ : bench) {
        constexpr int kFrames = 500;
        double allocations = 0;
        for (const int finger : {0, 1}) {
            // This frame's count is dropped. Finger 0 is never lifted, so the second pass has two
            // fingers down.
            poll(finger, TouchPhase::Began, 0);
            for (int frame = 1; frame <= kFrames; ++frame) allocations += poll(finger, TouchPhase::Moved, frame);
        }
        Bench::ReportAtMost(bench, "allocations", allocations, 0);
        // Each of the two passes is to bring at least one call for each of its 500 moves, so 1000
        // together.
        Bench::ReportAtLeast(bench, "deliveries", deliveries, 2 * kFrames);
    }
}
BENCHMARK(TouchHubFrames)->Iterations(1);

}  // namespace
