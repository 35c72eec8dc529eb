#pragma once

#include <optional>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Velk {

/// Switches one of a scene's sets of graphs on and off. The set enabled last is the active one.
class AStarAdapter final : public Engine::Component {
public:
    /// The nearest point of the active graphs in the mask; an area of -1 is any. Raises without active graphs.
    static std::optional<Engine::Vector3> GetNearestByGraphMask(Engine::Vector3 point, int graphMask, int area);

    void EnableAStar(bool value);
    /// Rescans the active set, whichever that is.
    void ReScanAStar();
    /// From the dungeon's adapter or the cutscene's: makes the cutscene's graphs the active ones.
    void ChangeCutsceneAStar();

    Engine::Handle<Engine::SceneObject> astarCode;  ///< Carries the NavSystem.
    Engine::Handle<Engine::SceneObject> walkPlane;  ///< Optional; switched along with it.
};

}  // namespace Velk
