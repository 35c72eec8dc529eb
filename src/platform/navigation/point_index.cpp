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
        std::sort(first, last, [](const Entry& a, const Entry& b) { return a.node < b.node; });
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

struct PointIndex::Seeking {
    /// Whether a node at `distance` could be kept over the best so far, if its index were lower.
    bool Reaches(float distance) const { return distance < reach || (best && distance == reach); }
    bool Beats(int node, float distance) const { return distance < reach || (Reaches(distance) && node < *best); }
    void Offer(int node, float distance) {
        if (!Beats(node, distance) || !admits(node)) return;
        reach = distance;
        best = node;
    }

    Vector3 point;
    float reach;
    const std::function<bool(int)>& admits;
    std::optional<int> best;
};

// From a point beyond any number, every distance is infinite or no number; below no reach, or one of no number, lies
// no distance. Either way no node is near enough.
std::optional<PointIndex::Nearest> PointIndex::NearestTo(Vector3 point, float reach,
                                                         const std::function<bool(int)>& admits) const {
    if (!IsFinite(point) || !(reach > 0)) return std::nullopt;
    Seeking seeking{point, reach, admits, std::nullopt};
    Seek(seeking, 0, static_cast<int>(entries_.size()));
    if (!seeking.best) return std::nullopt;
    return Nearest{*seeking.best, seeking.reach};
}

// A node of the far half lies at least as far along the axis as the middle one, and rounding keeps that order through
// each step of the distance, so no node there is nearer than the gap to the middle one's plane. The half is still
// looked into at a gap equal to the best distance, for a node as near with a lower index.
void PointIndex::Seek(Seeking& seeking, int low, int high) const {
    if (low >= high) return;
    const int middle = low + (high - low) / 2;
    const Entry& entry = entries_[middle];
    if (entry.axis == kOnePoint) {
        const float distance = Distance(entry.position, seeking.point);
        for (int index = low; index < high && seeking.Beats(entries_[index].node, distance); ++index)
            seeking.Offer(entries_[index].node, distance);
        return;
    }
    seeking.Offer(entry.node, Distance(entry.position, seeking.point));
    const float gap = entry.position[entry.axis] - seeking.point[entry.axis];
    const bool pointIsBefore = gap > 0;
    Seek(seeking, pointIsBefore ? low : middle + 1, pointIsBefore ? middle : high);
    if (seeking.Reaches(std::sqrt(gap * gap)))
        Seek(seeking, pointIsBefore ? middle + 1 : low, pointIsBefore ? high : middle);
}

}  // namespace Engine
