/*
 * Ties a tile to its graph node, its neighbours and the links that it shares with other tiles.
 * Connection and walkability go through the node, which is empty until the board fills it, while
 * showing a tile passes on to its links.
 */
#include "world/dungeon/tiling_controller.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "world/dungeon/tiling_link.h"

namespace Velk {

TilingController* TilingController::Of(const Engine::NavNode& node) {
    const Engine::SceneObject* object = node.GetSceneObject();
    return object ? object->GetComponent<TilingController>() : nullptr;
}

const Engine::NavNode& TilingController::Node() const {
    if (!node) throw Engine::Error("tile {} is not on a board that has had its Init", tileIndex);
    return *node;
}

void TilingController::GetNeighbours(const Engine::ScriptFunction& func) const {
    // Iterates over a copy, so a script that changes `neighbours` during the call does not
    // invalidate the loop.
    for (const auto& neighbour : std::vector(neighbours)) func(neighbour);
}

bool TilingController::IsNeighbour(const TilingController& tile) const {
    // False, rather than an error, while either tile has no node.
    return node && tile.node && node->ConnectsTo(*tile.node) && tile.node->ConnectsTo(*node);
}

void TilingController::SetWalkable(bool walkable) const {
    Engine::NavSystem::RequireActive().UpdateGraphs(std::make_shared<TileGUO>(Node().Position(), walkable));
}

void TilingController::Show(bool show) {
    // Set before the loop, because each link's CanShow reads this flag back through IsShow.
    isShow = show;
    for (const auto& link : std::vector(links)) {
        if (link) {
            link->Show(link->CanShow());
        } else {
            Engine::Debug::LogError(fmt::format("node {} has null link", node ? node->Index() : -1));
        }
    }
}

bool TilingController::GetVisible() const {
    return GetSceneObject().IsActiveSelf();
}

bool TilingController::HasLink(const TilingLink* link) const {
    return std::ranges::any_of(links, [link](const auto& own) { return own.Get() == link; });
}

void TilingController::AddLink(TilingLink* link) {
    // Adds one side only: the link's own list of tiles is left to AddTile.
    if (!HasLink(link)) links.emplace_back(link);
}

}  // namespace Velk
