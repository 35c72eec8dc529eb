#pragma once

#include "platform/navigation/nav_path.h"
#include "platform/scene/component.h"

namespace Engine {

/// Shapes the paths of the PathSeeker on its object, while it is enabled.
class PathModifier : public Component {
public:
    /// Modifiers run from the lowest order up.
    virtual int Order() const = 0;
    /// Before the search.
    virtual void PreProcess(NavPath&) {}
    /// After a search that succeeded.
    virtual void Apply(NavPath&) {}
};

/// Rounds corners: it cuts the path into short pieces and pulls each point towards its neighbours. A segment takes 256
/// pieces at most, and a path 65,536, or one for each of its segments.
class SmoothingModifier final : public PathModifier {
public:
    int Order() const override { return 50; }
    void Apply(NavPath& path) override;

    bool uniformLength = true;  ///< Pieces of at most `maxSegmentLength`; otherwise four to each segment.
    float maxSegmentLength = 2;
    int iterations = 2;
    float strength = 0.5f;  ///< From 0 to 1.
};

/// Where a path starts or ends, given the point that was asked for.
enum class PathEnd { Exact, ClosestOnNode, SnapToNode };

/// Requests paths for one character, one at a time, and runs its object's modifiers over them.
class PathSeeker final : public Component {
public:
    /// Cancels the request before it. Raises when there is no active system.
    void StartPath(Vector3 from, Vector3 to, Callback<NavPath&> onComplete, int graphMask = kAllGraphs);
    void CancelPath();
    bool IsSearching() const { return pending_ != nullptr; }

    PathEnd startMode = PathEnd::ClosestOnNode;
    PathEnd endMode = PathEnd::ClosestOnNode;
    uint32_t traversableTags = ~0u;
    std::vector<float> tagPenalties;  ///< By tag; missing ones are 0.

protected:
    void OnDestroy() override { CancelPath(); }

private:
    std::vector<PathModifier*> Modifiers() const;
    void Finish(NavPath& path);

    std::shared_ptr<NavPath> pending_;
    Callback<NavPath&> onComplete_;
};

}  // namespace Engine
