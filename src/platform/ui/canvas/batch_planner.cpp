/*
 * Plans draw calls greedily: each element, taken from back to front, joins an earlier batch of its
 * kind or opens a new one. The search runs from the newest batch backwards and ends at the first
 * batch the element may not be drawn before.
 */
#include "platform/ui/canvas/batch_planner.h"

#include <algorithm>

namespace Engine {

namespace {

using Plan = std::vector<std::vector<std::size_t>>;

// Bounds the search for each element, so that planning stays linear: a huge canvas pays with a few more draw calls.
constexpr std::size_t kMostComparisons = 512;

// The comparisons are strict, so rectangles that merely touch do not block each other.
bool MustKeepOrder(const BatchCandidate& a, const BatchCandidate& b) {
    return a.isBarrier || b.isBarrier ||
           (a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y);
}

std::vector<std::size_t>* BatchToJoin(Plan& plan, std::span<const BatchCandidate> elements,
                                      const BatchCandidate& joiner) {
    std::size_t comparisons = 0;
    for (auto batch = plan.rbegin(); batch != plan.rend(); ++batch) {
        // A batch holds a single kind, so its first element speaks for all. Its own members need
        // no overlap test, because the joiner is drawn after them.
        if (elements[batch->front()].kind == joiner.kind) return &*batch;
        comparisons += batch->size();
        const auto blocks = [&](std::size_t index) { return MustKeepOrder(elements[index], joiner); };
        if (comparisons > kMostComparisons || std::ranges::any_of(*batch, blocks)) break;
    }
    return nullptr;
}

}  // namespace

Plan PlanBatches(std::span<const BatchCandidate> elements) {
    Plan plan;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The pointer leads into `plan` and is good only until the plan grows.
        std::vector<std::size_t>* batch = BatchToJoin(plan, elements, elements[i]);
        (batch ? *batch : plan.emplace_back()).push_back(i);
    }
    return plan;
}

}  // namespace Engine
