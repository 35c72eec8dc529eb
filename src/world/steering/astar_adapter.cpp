/*
 * Switches sets of navigation graphs by turning their scene objects on and off and naming the
 * active NavSystem. Queries and rescans go to whichever system is active, not to the adapter's
 * own. The cutscene switch works from either of two adapters and finds the other by its object's
 * name, so those two names must match the scene.
 */
#include "world/steering/astar_adapter.h"

#include "platform/navigation/nav_system.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using Engine::NavSystem;

namespace {

constexpr std::string_view kCutsceneGraphs = "AStarForCutscene", kDungeonGraphs = "AStarForDungeon";

// Looks the adapter up afresh at each call and raises when either the object or its component is
// missing.
AStarAdapter& AdapterOn(std::string_view objectName) {
    const auto* object = Engine::SceneObject::Find(objectName);
    auto* adapter = object ? object->GetComponent<AStarAdapter>() : nullptr;
    if (!adapter) throw Engine::Error("there is no active object '{}' with a Velk.AStarAdapter", objectName);
    return *adapter;
}

}  // namespace

std::optional<Engine::Vector3> AStarAdapter::GetNearestByGraphMask(Engine::Vector3 point, int graphMask, int area) {
    const auto nearest = NavSystem::RequireActive().GetNearest(point, {graphMask, area});
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

void AStarAdapter::EnableAStar(bool value) {
    astarCode->SetActive(value);
    if (walkPlane) walkPlane->SetActive(value);
    // Switching off ends here: it neither needs a NavSystem nor picks another one as active.
    if (!value) return;

    auto* system = astarCode->GetComponent<NavSystem>();
    if (!system) throw Engine::Error("'{}' has no Engine.NavSystem", astarCode->Name());
    system->MakeActive();
    system->logPathResults = Engine::PathLogging::OnlyErrors;
}

void AStarAdapter::ReScanAStar() {
    NavSystem::RequireActive().Scan();
}

void AStarAdapter::ChangeCutsceneAStar() {
    // Any adapter whose name is not the cutscene's is taken for the one to switch off.
    const bool isCutscene = Name() == kCutsceneGraphs;
    // Both adapters are found before anything is switched, so a missing one raises with the graphs
    // unchanged. The cutscene's comes on last, which also leaves on a walkPlane that both share.
    AStarAdapter& cutscene = isCutscene ? *this : AdapterOn(kCutsceneGraphs);
    (isCutscene ? AdapterOn(kDungeonGraphs) : *this).EnableAStar(false);
    cutscene.EnableAStar(true);
}

}  // namespace Velk
