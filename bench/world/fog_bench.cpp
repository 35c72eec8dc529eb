/*
 * Measures what part of a 60 Hz frame one field-of-view pass takes with twenty explorers spread
 * over the map.
 */
#include "measure.h"
#include "world/fog/fow_map.h"

namespace {

// 20 explorers who each see 20 cells far, on 256 x 256 cells.
void FogRecompute(benchmark::State& bench) {
    constexpr double kFrameSeconds = 1.0 / 60;
    Velk::FOWMap map({}, 256, 256, 256, 256);
    Velk::FOWFieldDatas explorers;
    for (int i = 0; i < 20; ++i) {
        auto& explorer = *explorers.emplace_back(std::make_shared<Velk::FOWFieldData>());
        // Columns 50 apart and rows 60 apart keep circles of radius 20 from overlapping: x runs
        // from 28 to 228.
        explorer.position = {28.0f + 50 * (i % 5), 0, 38.0f + 60 * (i / 5)};
        explorer.radius = 20;
    }
    for (auto _ : bench) {
        bench.counters["share of a frame"] = Bench::Seconds([&] { map.CalculateFOV(explorers); }, 50) / kFrameSeconds;
    }
}
BENCHMARK(FogRecompute)->Iterations(1);

}  // namespace
