#include "content/resources/dependency_cycle.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/thread_time.h"

namespace {

using Framework::DependencyGraph;
using Framework::FindDependencyCycle;

/// A chain of `length` bundles that leads into a ring of as many: the walk must go through all of them.
DependencyGraph ChainIntoRing(int length) {
    DependencyGraph graph;
    for (int i = 0; i < length; ++i) {
        graph[fmt::format("chain{:06}", i)] = {i + 1 < length ? fmt::format("chain{:06}", i + 1) : "ring000000"};
        graph[fmt::format("ring{:06}", i)] = {fmt::format("ring{:06}", (i + 1) % length)};
    }
    return graph;
}

double SecondsToFindTheRing(int length) {
    const DependencyGraph graph = ChainIntoRing(length);
    const double start = Testing::ThreadSeconds();
    const std::vector<std::string> cycle = FindDependencyCycle(graph);
    const double seconds = Testing::ThreadSeconds() - start;
    EXPECT_EQ(cycle.size(), length + 1);
    EXPECT_EQ(cycle.front(), "ring000000");
    EXPECT_EQ(cycle.back(), "ring000000");
    return seconds;
}

TEST(DependencyCycleTest, ALongRingIsFoundInTimeThatGrowsWithItsLength) {
    constexpr int kShort = 10'000, kTimes = 8;
    const double shorter = std::min(SecondsToFindTheRing(kShort), SecondsToFindTheRing(kShort));
    const double longer = SecondsToFindTheRing(kShort * kTimes);
    // A walk that searched itself at every step would take kTimes squared as long.
    EXPECT_LT(longer, shorter * kTimes * 4) << shorter << " s for the shorter";
}

TEST(DependencyCycleTest, OnlyTheRingIsGivenAndNamesOutsideTheGraphNeedNothing) {
    const std::pair<DependencyGraph, std::vector<std::string>> cases[] = {
        {{{"a", {"b", "outside"}}, {"b", {"c"}}, {"c", {"b"}}}, {"b", "c", "b"}},
        {{{"a", {"a"}}}, {"a", "a"}},
        {{{"a", {"outside", "b"}}, {"b", {"outside"}}}, {}},
    };
    for (const auto& [graph, cycle] : cases) EXPECT_EQ(FindDependencyCycle(graph), cycle);
}

}  // namespace
