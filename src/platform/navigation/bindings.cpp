/*
 * Registers the navigation classes and enums with the binding registry, under names that begin
 * with "Engine.", as pointers to the C++ members or as small lambdas that adapt them.
 * BindNavigation is the way in and runs three groups in turn: the graphs with their system, the
 * seeker with its paths and modifiers, then the agent. NavGraph and PathModifier are registered
 * ahead of the classes that name them as their base. No state is kept here; the flag beside a
 * field or property goes to the registry along with it.
 */
#include "platform/navigation/bindings.h"

#include "platform/binding/registry.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_system.h"
#include "platform/navigation/path_seeker.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

void BindGraphs(Registry& registry) {
    // The setters take a const node and still write, because Data() refers into the map that the
    // nodes of one scan share: a tag set through one NavNode shows in every other NavNode of the
    // same map and index. Equality compares both map and index, so node 5 of one scan differs from
    // node 5 of the next.
    registry.Class<NavNode>("Engine.NavNode")
        .ReadOnly("index", &NavNode::Index)
        .ReadOnly("position", &NavNode::Position)
        .ReadOnly("gameObject", &NavNode::GetSceneObject)
        .ReadOnly("walkable", [](const NavNode& node) { return node.Data().walkable; })
        .ReadOnly("area", [](const NavNode& node) { return node.Data().area; })
        .Property(
            "tag", [](const NavNode& node) { return node.Data().tag; },
            [](const NavNode& node, int tag) { node.Data().tag = tag; }, kScripts)
        .Property(
            "penalty", [](const NavNode& node) { return node.Data().penalty; },
            [](const NavNode& node, float penalty) { node.Data().penalty = penalty; }, kScripts)
        .Method("__eq", [](const NavNode& a, const NavNode& b) { return a == b; });

    registry.Class<NavGraph>("Engine.NavGraph", kContent);
    // A scan throws unless width and depth lie within 1 to 1024 and nodeSize is above 0. The
    // center is the middle of the grid, not a corner: 10 cells of size 1 reach 5 units to each
    // side. The ray for the ground starts probeHeight above a cell and is twice that long.
    registry.Class<GridGraph, NavGraph>("Engine.GridGraph", kContent)
        .Field("center", &GridGraph::center, kContent)
        .Field("yaw", &GridGraph::yaw, kContent)
        .Field("width", &GridGraph::width, kContent)
        .Field("depth", &GridGraph::depth, kContent)
        .Field("nodeSize", &GridGraph::nodeSize, kContent)
        .Field("groundMask", &GridGraph::groundMask, kContent)
        .Field("probeHeight", &GridGraph::probeHeight, kContent)
        .Field("maxSlope", &GridGraph::maxSlope, kContent)
        .Field("maxClimb", &GridGraph::maxClimb, kContent)
        .Field("obstacleMask", &GridGraph::obstacleMask, kContent)
        .Field("agentRadius", &GridGraph::agentRadius, kContent)
        .Field("agentHeight", &GridGraph::agentHeight, kContent);
    // A null root gives a graph without nodes. The obstacleMask matters only for pairs within
    // maxDistance on which no NavLink rules.
    registry.Class<PointGraph, NavGraph>("Engine.PointGraph", kContent)
        .Field("root", &PointGraph::root, kContent)
        .Field("maxDistance", &PointGraph::maxDistance, kContent)
        .Field("obstacleMask", &PointGraph::obstacleMask, kContent);
    // A link joins its two points whatever their distance and whatever lies between them, or with
    // cut set parts them however near they are. Unless oneWay is set it rules on the way back too,
    // but there the links on the other point's own object take precedence.
    registry.Class<NavLink, Component>("Engine.NavLink", kContent)
        .Field("end", &NavLink::end, kContent)
        .Field("oneWay", &NavLink::oneWay, kContent)
        .Field("cut", &NavLink::cut, kContent);

    /// What the navigation system logs of each path search.
    registry.Enum<PathLogging>(
        "Engine.PathLogging",
        {{"None", PathLogging::None}, {"OnlyErrors", PathLogging::OnlyErrors}, {"Normal", PathLogging::Normal}});
    registry.Class<NavSystem, Component>("Engine.NavSystem")
        .StaticProperty("active", &NavSystem::Active)
        .Field("graphs", &NavSystem::graphs, kContent)
        .Field("logPathResults", &NavSystem::logPathResults, kScriptsAndContent)
        .Field("maxNearestDistance", &NavSystem::maxNearestDistance, kScriptsAndContent)
        .Field("fullNearestSearch", &NavSystem::fullNearestSearch, kScriptsAndContent)
        .Field("batchGraphUpdates", &NavSystem::batchGraphUpdates, kScriptsAndContent)
        .Field("graphUpdateBatchingInterval", &NavSystem::graphUpdateBatchingInterval, kScriptsAndContent)
        .Method("Scan", &NavSystem::Scan)
        .Method(
            "GetNearest",
            [](NavSystem& self, Vector3 point, int graphMask) {
                // The mask has one bit for each graph, by its place in the system's list: 5 admits
                // graphs 0 and 2.
                const auto nearest = self.GetNearest(point, {graphMask});
                // Hands on only the node of the result; a search that finds nothing gives an empty
                // optional.
                return nearest ? std::optional(nearest->node) : std::nullopt;
            },
            Defaults(kAllGraphs));
}

void BindSeeker(Registry& registry) {
    // The value of failed is worked out from error, which is empty on success. Modifiers change
    // the points alone, so points[i] need not belong to nodes[i].
    registry.Class<NavPath>("Engine.NavPath")
        .ReadOnly("nodes", &NavPath::nodes)
        .ReadOnly("points", &NavPath::points)
        .ReadOnly("failed", &NavPath::Failed)
        .ReadOnly("error", &NavPath::error);

    registry.Enum<PathEnd>(
        "Engine.PathEnd",
        {{"Exact", PathEnd::Exact}, {"ClosestOnNode", PathEnd::ClosestOnNode}, {"SnapToNode", PathEnd::SnapToNode}});
    registry.Class<PathSeeker, Component>("Engine.PathSeeker")
        .Field("startMode", &PathSeeker::startMode, kScriptsAndContent)
        .Field("endMode", &PathSeeker::endMode, kScriptsAndContent)
        .Field("traversableTags", &PathSeeker::traversableTags, kScriptsAndContent)
        .Field("tagPenalties", &PathSeeker::tagPenalties, kScriptsAndContent)
        /// Calls `onComplete(path: Engine.NavPath)` once the path is found or has failed (`path.failed`); a new
        /// search drops the call of the one before.
        .Method("StartPath", &PathSeeker::StartPath, Defaults(kAllGraphs));

    registry.Class<PathModifier, Component>("Engine.PathModifier");
    registry.Class<SmoothingModifier, PathModifier>("Engine.SmoothingModifier")
        .Field("uniformLength", &SmoothingModifier::uniformLength, kScriptsAndContent)
        .Field("maxSegmentLength", &SmoothingModifier::maxSegmentLength, kScriptsAndContent)
        .Field("iterations", &SmoothingModifier::iterations, kScriptsAndContent)
        .Field("strength", &SmoothingModifier::strength, kScriptsAndContent);
}

void BindAgent(Registry& registry) {
    // While target is set it wins over the point given to SetDestination, and setting it to null
    // brings that point back. ClearPath keeps the destination, so with canSearch on, the agent
    // searches again once repathRate seconds have passed since its last request. A zero gravity
    // stops any fall, and the y of velocity is the speed of falling.
    registry.Class<NavAgent, Component>("Engine.NavAgent")
        .Field("target", &NavAgent::target, kScriptsAndContent)
        .Field("canSearch", &NavAgent::canSearch, kScriptsAndContent)
        .Field("canMove", &NavAgent::canMove, kScriptsAndContent)
        .Field("repathRate", &NavAgent::repathRate, kScriptsAndContent)
        .Field("maxSpeed", &NavAgent::maxSpeed, kScriptsAndContent)
        .Field("rotationSpeed", &NavAgent::rotationSpeed, kScriptsAndContent)
        .Field("slowdownDistance", &NavAgent::slowdownDistance, kScriptsAndContent)
        .Field("endReachedDistance", &NavAgent::endReachedDistance, kScriptsAndContent)
        .Field("lookAheadDistance", &NavAgent::lookAheadDistance, kScriptsAndContent)
        .Field("gravity", &NavAgent::gravity, kScriptsAndContent)
        .Field("groundMask", &NavAgent::groundMask, kScriptsAndContent)
        .ReadOnly("velocity", &NavAgent::Velocity)
        .ReadOnly("hasPath", &NavAgent::HasPath)
        .Method("SetDestination", &NavAgent::SetDestination)
        .Method("SearchPath", &NavAgent::SearchPath)
        .Method("ClearPath", &NavAgent::ClearPath);
}

}  // namespace

void BindNavigation(Registry& registry) {
    BindGraphs(registry);
    BindSeeker(registry);
    BindAgent(registry);
}

}  // namespace Engine
