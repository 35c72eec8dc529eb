#pragma once

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include <benchmark/benchmark.h>

// Each benchmark measures its subject and a baseline in the same run, and reports one figure against its target.
namespace Bench {

/// The seconds that the quickest of `repeats` calls took: the least disturbed one.
template <class Work>
double Seconds(Work&& work, int repeats = 5) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/// The seconds of the quickest of `repeats` runs of a subject and of its baseline, run in turns so that both meet the
/// same load.
template <class Subject, class Baseline>
std::pair<double, double> SecondsInTurns(Subject&& subject, Baseline&& baseline, int repeats = 9) {
    double subjectBest = std::numeric_limits<double>::infinity(), baselineBest = subjectBest;
    for (int i = 0; i < repeats; ++i) {
        subjectBest = std::min(subjectBest, Seconds(subject, 1));
        baselineBest = std::min(baselineBest, Seconds(baseline, 1));
    }
    return {subjectBest, baselineBest};
}

inline void ReportAtMost(benchmark::State& state, const std::string& what, double measured, double limit) {
    state.counters[what] = measured;
    state.counters[what + " at most"] = limit;
}

inline void ReportAtLeast(benchmark::State& state, const std::string& what, double measured, double limit) {
    state.counters[what] = measured;
    state.counters[what + " at least"] = limit;
}

}  // namespace Bench
