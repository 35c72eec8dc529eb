#pragma once

#include "platform/navigation/path_seeker.h"
#include "world/dungeon/tiling_controller.h"

namespace Velk {

/// The usual rules, but only over tiles, and never over the one with the barred number.
class DungeonTraversalProvider final : public Engine::TraversalProvider {
public:
    static constexpr int kBarredTile = 573;

    bool CanTraverse(const Engine::NavPath& path, const Engine::NavNode& node) const override {
        const TilingController* tile = TilingController::Of(node);
        return path.Admits(node.Data()) && tile && tile->tileIndex != kBarredTile;
    }

    float GetTraversalCost(const Engine::NavPath& path, const Engine::NavNode& node) const override {
        return path.PenaltyOf(node.Data());
    }
};

/// Gives the paths of the seeker on its object the dungeon's rules.
class DungeonModifier final : public Engine::PathModifier {
public:
    int Order() const override { return 5; }
    void PreProcess(Engine::NavPath& path) override {
        path.traversalProvider = std::make_shared<DungeonTraversalProvider>();
    }
};

}  // namespace Velk
