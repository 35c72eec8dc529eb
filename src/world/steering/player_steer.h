#pragma once

#include "platform/binding/callback.h"
#include "world/steering/character_agent.h"

namespace Velk {

/// The graph masks, by the order in which a scene lists its graphs.
constexpr int kWalkGraph = 1, kFlyGraph = 2;

/// Click-to-move: walks to a steer target, an object that lives as long as the agent does.
class PlayerSteer final : public CharacterAgent {
public:
    /// The event type of standing where the character was put, before any target is set.
    static constexpr int INIT_STAND_EVENTY = -100;

    /// `eventType` comes back with `onTargetReached`. Does nothing while searching is off or no graphs are active.
    void SetTargetPosition(Engine::Vector3 point, int eventType);
    void SetTargetToFootpoint();
    Engine::Vector3 GetTargetPosition() const { return (target ? *target : Body()).Position(); }

    void SetWalkPath() { graphMask = kWalkGraph; }
    void SetFlyPath() { graphMask = kFlyGraph; }

    void SearchPath() override;
    /// Silent for the main role once the stick has taken over from the click.
    void OnTargetReached() override;
    void Awake() override;

    int graphMask = kWalkGraph;
    Engine::CallbackList<int, int> onTarget;               ///< -1, and the target's grid index.
    Engine::CallbackList<int, int> onGridChange;           ///< For the scripts; never raised.
    Engine::CallbackList<int, int, bool> onTargetReached;  ///< The event type, the target's grid index, false.

private:
    float ShownSpeed() const override { return canMove ? Length(HorizontalVelocity()) : 0; }
    void OnDestroy() override;
    bool IsMainRole() const;

    Engine::Handle<Engine::SceneObject> steerTarget_;
    int targetIndex_ = -1;
    int currentEventType_ = INIT_STAND_EVENTY;
};

}  // namespace Velk
