/*
 * Keeps a renderer's material slots and its place in the list of enabled renderers. The shared
 * setters leave a slot's own flag false; asking for an own material then copies what is there,
 * once, and sets the flag. Enabling and disabling use a remembered index, so that leaving the list
 * needs no search.
 */
#include "platform/render/renderer.h"

#include "platform/render/material.h"
#include "platform/render/render_lists.h"
#include "platform/runtime/local.h"

namespace Engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Material* Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < MaterialCount() ? slots_[slot].material.Get() : nullptr;
}

std::vector<Handle<Material>> Renderer::SharedMaterials() const {
    std::vector<Handle<Material>> materials;
    for (const Slot& slot : slots_) materials.push_back(slot.material);
    return materials;
}

void Renderer::SetSharedMaterial(Material* material) {
    if (material && slots_.empty()) slots_.emplace_back();
    // Assigning the whole slot resets its own flag too. Null empties an existing first slot but
    // never adds one.
    if (!slots_.empty()) slots_.front() = {material};
}

void Renderer::SetSharedMaterials(const std::vector<Handle<Material>>& materials) {
    slots_.clear();
    for (const Handle<Material>& material : materials) slots_.push_back({material});
}

Material* Renderer::OwnMaterial(int slot) {
    const Material* material = SharedMaterial(slot);
    if (material && !slots_[slot].own) slots_[slot] = {material->Copy(), true};
    return SharedMaterial(slot);
}

std::vector<Handle<Material>> Renderer::OwnMaterials() {
    for (int slot = 0; slot < MaterialCount(); ++slot) OwnMaterial(slot);
    return SharedMaterials();
}

void Renderer::SetOwnMaterial(Material* material) {
    SetSharedMaterial(material);
    // Only a material that is not null ensures that there is a first slot to mark.
    if (material) slots_.front().own = true;
}

void Renderer::SetOwnMaterials(const std::vector<Handle<Material>>& materials) {
    SetSharedMaterials(materials);
    for (Slot& slot : slots_) slot.own = true;
}

void Renderer::OnEnable() {
    auto& renderers = Local<RenderLists>().renderers;
    listIndex_ = renderers.size();
    renderers.push_back(this);
}

void Renderer::OnDisable() {
    auto& renderers = Local<RenderLists>().renderers;
    if (listIndex_ >= renderers.size() || renderers[listIndex_] != this) return;
    // The last renderer fills the gap, so the list's order is not kept: of five, when number 1
    // leaves, number 4 moves there and must learn its new index before the pop.
    renderers[listIndex_] = renderers.back();
    renderers[listIndex_]->listIndex_ = listIndex_;
    renderers.pop_back();
}

}  // namespace Engine
