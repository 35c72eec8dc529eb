/*
 * Checks that the time of `Finish` on an animator controller grows in proportion to the number of
 * states. Ten times the states should take about ten times as long; the limit of 15 leaves room
 * for noise, while quadratic work would come near 100.
 */
#include "measure.h"
#include "platform/animation/animator_controller.h"
#include "platform/bindings.h"
#include "platform/runtime/runtime.h"

namespace {

using namespace Engine;

/// A ring of states, each of which passes to the next when a parameter is set.
double SecondsToFinishARingOf(int count) {
    AnimatorController& controller = Create<AnimatorController>();
    controller.parameters = {{"Next", ParameterKind::Trigger}};
    for (int i = 0; i < count; ++i) {
        // The modulo closes the ring: with 4,000 states, s3999 leads to s0, so every target
        // exists.
        AnimatorTransition next{.to = fmt::format("s{}", (i + 1) % count), .when = {"Next"}};
        controller.machine.states.push_back({.name = fmt::format("s{}", i), .transitions = {std::move(next)}});
    }
    const double seconds = Bench::Seconds([&] { controller.Finish(); });
    DestroyImmediate(&controller);
    return seconds;
}

void FinishingAControllerScalesLinearly(benchmark::State& state) {
    Runtime runtime({}, Bindings::Platform);
    for (auto _ : state)
        Bench::ReportAtMost(state, "40,000 states / 4,000",
                            SecondsToFinishARingOf(40'000) / SecondsToFinishARingOf(4'000), 15);
}
BENCHMARK(FinishingAControllerScalesLinearly)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
