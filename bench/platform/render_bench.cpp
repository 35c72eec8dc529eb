/*
 * Checks that a material's float properties stay quick to set and read as their names grow in
 * number: ten times the names may take at most 15 times as long, where a linear search for each
 * name would tend towards 100.
 */
#include "measure.h"
#include "platform/bindings.h"
#include "platform/render/material.h"
#include "platform/runtime/runtime.h"

namespace {

using namespace Engine;

/// Sets `count` properties of a material under names of their own, each twice, and reads each back.
double SecondsToSetAndReadProperties(int count) {
    std::vector<PropertyId> ids;
    // The ids are made before the clock starts, so turning names into ids is not measured.
    for (int i = 0; i < count; ++i) ids.emplace_back(fmt::format("_Extra{}", i));
    Material& material = Create<Material>("Unlit");
    const double seconds = Bench::Seconds([&] {
        for (int round = 0; round < 2; ++round) {
            for (const PropertyId id : ids) material.SetFloat(id, static_cast<float>(round));
        }
        float sum = 0;
        for (const PropertyId id : ids) sum += material.GetFloat(id);
        // Using the sum keeps the reads from being optimised away.
        benchmark::DoNotOptimize(sum);
    });
    DestroyImmediate(&material);
    return seconds;
}

void SettingPropertiesUnderManyNamesScalesLinearly(benchmark::State& state) {
    Runtime runtime({}, Bindings::Platform);
    for (auto _ : state)
        Bench::ReportAtMost(state, "40,000 names / 4,000",
                            SecondsToSetAndReadProperties(40'000) / SecondsToSetAndReadProperties(4'000), 15);
}
BENCHMARK(SettingPropertiesUnderManyNamesScalesLinearly)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
