#include "platform/navigation/point_index.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PointIndex::PointIndex(std::span<const NavMap::Node> nodes) {
    for (int index = 0; index < std::ssize(nodes); ++index) {
        const Vector3 position = nodes[index].position;
        if (!std::isnan(position.x) && !std::isnan(position.y) && !std::isnan(position.z))
            entries_.push_back({position, index});
    }
    Build(0, static_cast<int>(entries_.size()), 0);
}

// An axis along which the entries lie alike would split nothing apart, so it gives way to the next; with none left,
// the entries all lie at one point, which a box holds all of or none of.
void PointIndex::Build(int low, int high, int axis) {
    if (high - low < 2) return;
    const auto first = entries_.begin() + low, last = entries_.begin() + high;
    const int middle = low + (high - low) / 2;
    const auto spreads = [&](int along) {
        const auto [least, most] = std::minmax_element(
            first, last, [&](const Entry& a, const Entry& b) { return a.position[along] < b.position[along]; });
        return least->position[along] < most->position[along];
    };
    int turns = 0;
    while (turns < 3 && !spreads(axis)) axis = (axis + 1) % 3, ++turns;
    if (turns == 3) {
        entries_[middle].axis = kOnePoint;
        return;
    }
    std::nth_element(first, entries_.begin() + middle, last,
                     [&](const Entry& a, const Entry& b) { return a.position[axis] < b.position[axis]; });
    entries_[middle].axis = axis;
    Build(low, middle, (axis + 1) % 3);
    Build(middle + 1, high, (axis + 1) % 3);
}

std::vector<int> PointIndex::NodesIn(const Bounds& box) const {
    std::vector<int> found;
    Collect(box, 0, static_cast<int>(entries_.size()), found);
    std::ranges::sort(found);
    return found;
}

// A box that is no number in a coordinate reaches no half, as it contains no point.
void PointIndex::Collect(const Bounds& box, int low, int high, std::vector<int>& found) const {
    if (low >= high) return;
    const int middle = low + (high - low) / 2;
    const Entry& entry = entries_[middle];
    if (entry.axis == kOnePoint) {
        if (box.Contains(entry.position)) {
            for (int index = low; index < high; ++index) found.push_back(entries_[index].node);
        }
        return;
    }
    if (box.Contains(entry.position)) found.push_back(entry.node);
    if (box.Min()[entry.axis] <= entry.position[entry.axis]) Collect(box, low, middle, found);
    if (box.Max()[entry.axis] >= entry.position[entry.axis]) Collect(box, middle + 1, high, found);
}

}  // namespace Engine
