/*
 * Keeps the 32 layer names and the list of tags in one Local instance, and translates between
 * layer names, numbers and masks. Lookups of unknown layers give -1, an empty name or no bit,
 * while RequireValid and RequireTag raise.
 */
#include "platform/scene/layers.h"

#include <algorithm>

#include "platform/runtime/local.h"

namespace Engine {

Layers& Layers::Get() {
    return Local<Layers>();
}

// The names that the client's own components look for are there from the start.
Layers::Layers() : tags_{"Untagged", "MainCamera", "Player", "MainRole"} {
    names_[0] = "Default";
    names_[kUiLayer] = "UI";
    names_[8] = "Ground";
    names_[9] = "MainRole";
    names_[10] = "OcclusionTran";
    names_[kEffectsLayer] = "Effects";
}

void Layers::RequireValid(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw Error("a layer must be from 0 to 31, not {}", layer);
}

void Layers::DefineLayer(int layer, std::string name) {
    RequireValid(layer);
    // A name belongs to one layer at a time, so an earlier holder loses it first. DefineLayer(12,
    // "Ground") empties layer 8 and then names layer 12.
    std::ranges::replace(names_, name, std::string());
    names_[layer] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    return name.empty() || found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

std::string Layers::LayerToName(int layer) const {
    return layer >= 0 && layer < kLayerCount ? names_[layer] : std::string();
}

LayerMask Layers::MaskOf(const std::vector<std::string>& names) const {
    LayerMask mask;
    // An unknown name adds nothing. "UI" and "Ground", on layers 5 and 8, give 32 + 256 = 288.
    for (const std::string& name : names) mask.bits |= LayerMask::Of(NameToLayer(name)).bits;
    return mask;
}

void Layers::DefineTag(std::string tag) {
    tags_.push_back(std::move(tag));
}

void Layers::RequireTag(std::string_view tag) const {
    if (std::ranges::find(tags_, tag) == tags_.end()) throw Error("the tag '{}' is not defined", tag);
}

}  // namespace Engine
