#pragma once

#include <deque>

#include "platform/math/shapes.h"
#include "platform/navigation/nav_graph.h"
#include "platform/navigation/path_search.h"
#include "platform/navigation/point_index.h"

namespace Engine {

/// Which nodes a nearest-node query admits.
struct NodeFilter {
    static constexpr int kAnyArea = -1;

    int graphMask = kAllGraphs;
    int area = kAnyArea;
    bool walkableOnly = true;
};

struct NearestNode {
    NavNode node;
    Vector3 position;  ///< The nearest point on it.
};

/// A change to the nodes that lie in a box.
class GraphUpdate {
public:
    explicit GraphUpdate(Bounds box) : bounds(box) {}
    virtual ~GraphUpdate() = default;

    /// Called for each node; this one applies the fields below.
    virtual void Apply(const NavNode& node) const;

    Bounds bounds;
    std::optional<bool> setWalkable;
    std::optional<int> setTag;
    float addPenalty = 0;
};

enum class PathLogging { None, OnlyErrors, Normal };

/// A set of graphs, and the queue of path requests over them. The one enabled last is the active one. It scans when
/// it is first used, by which time the scene's colliders are in place.
class NavSystem final : public Component {
public:
    /// Null when there is none.
    static NavSystem* Active();
    /// Raises when there is none.
    static NavSystem& RequireActive();
    void MakeActive();

    /// Scans every graph anew. Earlier updates are lost with the nodes that they changed. A scan that fails leaves the
    /// graphs as they were; without any, every use raises its error until the next Scan.
    void Scan();
    /// The nodes of the first point graph, in order; nothing when there is no such graph.
    std::optional<std::vector<NavNode>> PointGraphNodes();

    std::optional<NearestNode> GetNearest(Vector3 point, const NodeFilter& filter = {});

    /// The path completes in a later update, never inside this call, and fails if the system is disabled first.
    void Request(std::shared_ptr<NavPath> path);
    /// Applied in the next update or, when batching, once the interval has passed since the last batch.
    void UpdateGraphs(std::shared_ptr<const GraphUpdate> update);

    std::vector<std::shared_ptr<NavGraph>> graphs;
    PathLogging logPathResults = PathLogging::Normal;
    /// Nodes further from a point than this are not found, unless the search is a full one.
    float maxNearestDistance = 100;
    bool fullNearestSearch = false;
    bool batchGraphUpdates = false;
    float graphUpdateBatchingInterval = 0.2f;  ///< In game time; no number batches nothing.

    void OnEnable() override { MakeActive(); }
    void OnDisable() override;
    void Update() override;

private:
    struct Scanned {
        std::shared_ptr<const NavGraph> graph;
        std::shared_ptr<NavMap> map;
        /// Of a map that is not a grid, as its nodes lay when it was made.
        std::optional<PointIndex> index;
    };

    std::vector<Scanned> ScanGraphs() const;
    std::vector<Scanned>& Maps();
    int GraphMaskOf(const NavNode& node) const;
    void NumberAreas();
    void ApplyUpdates();
    /// True when the update changed where a node of the map lies or whether it is walkable, which links and areas
    /// follow.
    static bool ApplyToMap(const GraphUpdate& update, Scanned& scanned);
    /// Begins the search for the path, unless it is under way, and goes on with it as far as `effortLeft` allows,
    /// lowering that by the effort it took. False while the search is not done.
    bool Solve(NavPath& path, int& effortLeft);
    void Complete(NavPath& path) const;

    std::optional<std::vector<Scanned>> scanned_;
    std::optional<std::string> scanFailure_;  ///< Of the latest scan.
    std::deque<std::shared_ptr<NavPath>> requests_;
    std::vector<std::shared_ptr<const GraphUpdate>> updates_;
    double lastBatchTime_ = -Math::kInfinity;
    PathSearch search_;
    /// The search of the first request is under way, over graphs that have not changed since it began.
    bool searching_ = false;
};

}  // namespace Engine
