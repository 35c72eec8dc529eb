#pragma once

#include "platform/binding/callback.h"
#include "world/steering/character_agent.h"

namespace Velk {

class DungeonMap;
class TilingController;

/// Walks a character from tile to tile of the board that is in the scene when it wakes. Without a board, whatever
/// takes or gives a tile's number raises.
class PlayerSteer4Dungeon final : public CharacterAgent {
public:
    /// Both ignore a number that is not on the board.
    void SetTargetTile(int tileIndex);
    void Transport(int tileIndex);
    /// The current tile's neighbour that lies most nearly in a direction, and within `maxAngle` of it; -1 for none.
    int OptimalNeighbour(Engine::Vector3 direction) const;

    void OnPathComplete(Engine::NavPath& path) override;
    void OnTargetReached() override;
    void Awake() override;
    void Update() override;

    Engine::LayerMask mask;  ///< The layers of the tiles' colliders.
    float maxAngle = 60;     ///< Degrees.
    int currentIndex = -1;   ///< The tile last found under the character.
    int targetIndex = -1;
    bool isWalking = false;

    Engine::CallbackList<int, int> onTarget;               ///< A path is ready: the current tile and the target.
    Engine::CallbackList<int, int> onGridChange;           ///< The previous tile and the new one.
    Engine::CallbackList<int, int, bool> onTargetReached;  ///< As onTarget, and whether the two are neighbours.

private:
    float ShownSpeed() const override { return Length(Velocity()); }
    void ProbeGround();

    Engine::Handle<DungeonMap> dungeonMap_;
    float lastProbeTime_ = -1;
};

}  // namespace Velk
