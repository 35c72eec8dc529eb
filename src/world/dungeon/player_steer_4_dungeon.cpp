/*
 * Sends a character to tiles by their number and tracks the tile under it. The board turns a
 * number into a transform for the base agent's path search, and the finished path and the arrival
 * go out as callbacks. Separately, Update casts a ray downwards at intervals to set
 * `currentIndex`, which the callbacks and the choice of a neighbour read.
 */
#include "world/dungeon/player_steer_4_dungeon.h"

#include "platform/navigation/steering.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene.h"
#include "world/dungeon/dungeon_map.h"
#include "world/steering/character_body.h"

namespace Velk {

using namespace Engine;
using Steering::ToPlane;

void PlayerSteer4Dungeon::Awake() {
    CharacterAgent::Awake();
    dungeonMap_ = Scene::Get().FindFirst<DungeonMap>();
}

void PlayerSteer4Dungeon::SetTargetTile(int tileIndex) {
    const TilingController* tile = dungeonMap_->GetTiling(tileIndex);
    if (!tile || !canSearch) return;
    target = tile->GetTransform();
    SearchPath();
    isWalking = true;
    targetIndex = tile->tileIndex;
}

void PlayerSteer4Dungeon::Transport(int tileIndex) {
    const TilingController* tile = dungeonMap_->GetTiling(tileIndex);
    if (!tile) return;
    // The body moves even when `canSearch` is off, in which case SetTargetTile then leaves the
    // target as it was.
    Body().SetPosition(tile->GetTransform().Position());
    SetTargetTile(tileIndex);
}

int PlayerSteer4Dungeon::OptimalNeighbour(Vector3 direction) const {
    const TilingController* tile = dungeonMap_->GetTiling(currentIndex);
    if (!tile) return -1;

    const Vector2 wanted = Normalized(ToPlane(direction));
    // The limit serves as the first score to beat: 60 degrees gives 0.5, so a neighbour 45 degrees
    // off (0.71) qualifies and one 90 degrees off (0) does not. Of equal matches the first stays.
    float best = std::cos(maxAngle * Math::kDeg2Rad);
    const TilingController* chosen = nullptr;
    for (const auto& neighbour : tile->neighbours) {
        if (!neighbour) continue;
        const float match = Dot(wanted, Normalized(ToPlane(neighbour->Node().Position() - tile->Node().Position())));
        if (!(match > best)) continue;
        best = match;
        chosen = neighbour.Get();
    }
    if (!chosen) return -1;
    Debug::Log(fmt::format("curTile {}, OptimalNeighbour {}", tile->tileIndex, chosen->tileIndex));
    return chosen->tileIndex;
}

void PlayerSteer4Dungeon::OnPathComplete(NavPath& path) {
    CharacterAgent::OnPathComplete(path);
    onTarget(currentIndex, targetIndex);
}

void PlayerSteer4Dungeon::OnTargetReached() {
    isWalking = false;
    CharacterBody::ShowSpeed(Body(), 0);
    onTargetReached(currentIndex, targetIndex, dungeonMap_->IsNeighbour(currentIndex, targetIndex));
}

void PlayerSteer4Dungeon::Update() {
    constexpr float kProbeInterval = 0.1f;
    CharacterAgent::Update();
    // This clock starts again with each scene, which the character may outlive.
    const float now = Time::TimeSinceSceneLoad();
    // With 50 stored and a new scene's clock at 0.02, the difference is 49.98 and the probe runs
    // at once; without `abs` it would wait until the clock had passed 50.
    if (std::abs(now - lastProbeTime_) < kProbeInterval) return;
    lastProbeTime_ = now;
    ProbeGround();
}

void PlayerSteer4Dungeon::ProbeGround() {
    constexpr float kProbeLength = 10;
    const auto hit = Physics::Raycast({Body().Position() + Vector3::up, -Vector3::up}, kProbeLength, {mask});
    const auto* tile = hit ? hit->collider->GetComponent<TilingController>() : nullptr;
    // A ray that meets no tile keeps the last one, so `currentIndex` does not fall back to -1 over
    // a gap.
    if (!tile || tile->tileIndex == currentIndex) return;
    // `currentIndex` already holds the new number when the handlers run; the exchange hands them
    // the old one.
    onGridChange(std::exchange(currentIndex, tile->tileIndex), tile->tileIndex);
}

}  // namespace Velk
