/*
 * Turns a request into a queued NavPath and finishes that path once the system has completed it.
 * StartPath fills it in, lets the enabled modifiers prepare it and queues it; Finish sets its two
 * ends, lets the modifiers reshape it and calls the requester back. A new request cancels the one
 * before, so at most one is pending.
 */
#include "platform/navigation/path_seeker.h"

#include <algorithm>

#include "platform/navigation/nav_system.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

// Bounds on what a script's settings can cost. Each segment keeps to its own, and a whole path to one of 65,536 pieces,
// or one for each segment: a winding path across the largest grid held more than a gigabyte.
constexpr int kMaxPiecesPerSegment = 256;
constexpr size_t kMaxPieces = size_t{1} << 16;
constexpr int kMaxIterations = 100;

Vector3 EndPoint(PathEnd mode, Vector3 asked, const NavNode& node) {
    return mode == PathEnd::Exact ? asked : mode == PathEnd::ClosestOnNode ? node.ClosestPoint(asked) : node.Position();
}

}  // namespace

void SmoothingModifier::Apply(NavPath& path) {
    const size_t segments = std::max<size_t>(1, path.points.size() - 1);
    // For 100 segments the quotient is 655, cut to 256; for 1,000 it is 65. Past 65,536 segments
    // it is 0, raised to 1 so that each segment keeps its end point.
    const int mostPieces = static_cast<int>(std::clamp<size_t>(kMaxPieces / segments, 1, kMaxPiecesPerSegment));
    std::vector<Vector3> points{path.points.front()};
    for (size_t i = 1; i < path.points.size(); ++i) {
        const Vector3 from = path.points[i - 1], to = path.points[i];
        // A segment 5 long with pieces of at most 2 needs 2.5, rounded up to 3.
        const int wanted = uniformLength ? Math::CeilToInt(Distance(from, to) / maxSegmentLength) : 4;
        const int pieces = Math::Clamp(wanted, 1, mostPieces);
        for (int piece = 1; piece < pieces; ++piece) points.push_back(Lerp(from, to, float(piece) / float(pieces)));
        points.push_back(to);
    }
    for (int pass = 0; strength > 0 && pass < std::min(iterations, kMaxIterations); ++pass) {
        Vector3 before = points.front();
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            // `before` takes the point's place from before this pass, so each point is drawn
            // towards the old places of both neighbours, not one already moved. The first and last
            // points stay put.
            before = std::exchange(points[i], Lerp(points[i], (before + points[i + 1]) / 2, strength));
        }
    }
    path.points = std::move(points);
}

void PathSeeker::StartPath(Vector3 from, Vector3 to, Callback<NavPath&> onComplete, int graphMask) {
    // Looked up before the cancel, so that when this raises, the earlier request is left running.
    NavSystem& system = NavSystem::RequireActive();
    CancelPath();

    auto path = std::make_shared<NavPath>(from, to);
    path->graphMask = graphMask;
    path->enabledTags = traversableTags;
    std::copy_n(tagPenalties.begin(), std::min(tagPenalties.size(), path->tagPenalties.size()),
                path->tagPenalties.begin());
    // The end is then sought only among nodes in the start's area, so an unreachable goal gives a
    // path to the nearest node that can be linked to it.
    path->settleForNearest = true;
    path->onComplete = {this, &PathSeeker::Finish};
    for (PathModifier* modifier : Modifiers()) modifier->PreProcess(*path);

    pending_ = path;
    onComplete_ = std::move(onComplete);
    system.Request(std::move(path));
}

void PathSeeker::CancelPath() {
    // The system skips a path with this mark and never calls it back.
    if (pending_) std::exchange(pending_, nullptr)->cancelled = true;
    onComplete_ = {};
}

std::vector<PathModifier*> PathSeeker::Modifiers() const {
    std::vector<PathModifier*> modifiers = GetSceneObject().GetComponents<PathModifier>();
    std::erase_if(modifiers, [](const PathModifier* modifier) { return !modifier->IsEnabled(); });
    std::ranges::stable_sort(modifiers, {}, &PathModifier::Order);
    return modifiers;
}

void PathSeeker::Finish(NavPath& path) {
    pending_.reset();
    if (!path.Failed()) {
        // A path within one node still has a start and an end.
        path.points.resize(std::max<size_t>(2, path.points.size()));
        path.points.front() = EndPoint(startMode, path.start, path.nodes.front());
        path.points.back() = EndPoint(endMode, path.end, path.nodes.back());
        for (PathModifier* modifier : Modifiers()) modifier->Apply(path);
    }
    // Emptied before the call, so that a callback that starts another path keeps the new callback.
    std::exchange(onComplete_, {})(path);
}

}  // namespace Engine
