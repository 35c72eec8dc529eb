/*
 * Keeps a link's state in step with the tiles it belongs to, and switches its renderers, collider
 * and material. Awake has to run before a material is changed, since it stores the one that
 * ResetMaterial puts back.
 */
#include "world/dungeon/tiling_link.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "world/dungeon/tiling_controller.h"

namespace Velk {

void TilingLink::Awake() {
    if (!thisT) thisT = GetTransform();
    if (!thisRenderer) thisRenderer = GetComponentInChildren<Engine::Renderer>();
    if (!thisCollider) thisCollider = GetComponentInChildren<Engine::Collider>();
    defaultMaterial_ = thisRenderer->SharedMaterial();
}

bool TilingLink::CanShow() const {
    // A link without tiles may be shown, and null entries do not count. With one tile shown and
    // another hidden the result is false.
    return std::ranges::all_of(tilings, [](const auto& tile) { return !tile || tile->IsShow(); });
}

bool TilingLink::CanVisible() const {
    // Asks whether the tiles' objects are active, which is separate from the `isShow` flags that
    // CanShow reads.
    return std::ranges::all_of(tilings, [](const auto& tile) { return !tile || tile->GetVisible(); });
}

void TilingLink::SetVisible(bool visible) {
    // Set on its own as well as in the loop, since content may have assigned a renderer that is
    // not below this object. GetVisible reads this one alone.
    thisRenderer->SetEnabled(visible);
    if (thisCollider) thisCollider->SetEnabled(visible);
    for (auto* renderer : GetSceneObject().GetComponentsInChildren<Engine::Renderer>()) renderer->SetEnabled(visible);
}

bool TilingLink::GetVisible() const {
    return thisRenderer->IsEnabled();
}

bool TilingLink::HasTile(const TilingController* tile) const {
    return std::ranges::any_of(tilings, [tile](const auto& own) { return own.Get() == tile; });
}

void TilingLink::AddTile(TilingController* tile) {
    if (!HasTile(tile)) tilings.emplace_back(tile);
}

void TilingLink::Wear(const Engine::Handle<Engine::Material>& material) {
    if (type != TilingLinkType::Decoration && material) thisRenderer->SetSharedMaterial(material.Get());
}

void TilingLink::ResetMaterial() {
    if (type != TilingLinkType::Decoration) thisRenderer->SetSharedMaterial(defaultMaterial_.Get());
}

}  // namespace Velk
