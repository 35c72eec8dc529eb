/*
 * Keeps combined outfits in a list and counts their wearers. Dressing looks an outfit up with
 * Find, or makes and adds one, and a SkinCombinerRef then holds one counted reference until it
 * takes another or is torn down. When a release brings the count to zero the assets are freed,
 * unless unworn outfits are kept.
 */
#include "media/outfit/outfit_cache.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/local.h"

namespace Velk {

bool SkinnedMeshCombineData::IsMatching(const std::vector<std::string>& list) const {
    return !list.empty() && IsWhole() && std::ranges::is_permutation(list, configuration);
}

void SkinnedMeshCombineData::Free() const {
    Engine::Destroy(mesh.Get());
    Engine::Destroy(texture.Get());
    Engine::Destroy(material.Get());
}

OutfitCache::Entry OutfitCache::Find(const std::vector<std::string>& configuration) {
    // An incomplete outfit that is still worn stays in the list for its wearers to release, but
    // IsMatching turns it down below.
    std::erase_if(entries_, [this](const Entry& entry) { return !entry->IsWhole() && FreeIfUnwanted(*entry); });
    const auto found = std::ranges::find_if(entries_, [&](const Entry& e) { return e->IsMatching(configuration); });
    return found != entries_.end() ? *found : nullptr;
}

void OutfitCache::Add(const Entry& entry) {
    // Counting up first keeps 0 free, which a SkinCombinerRef takes to mean no outfit: the first
    // entry gets 2 in a new cache and 1 after Clear.
    entry->configurationId = ++lastId_;
    entries_.push_back(entry);
}

bool OutfitCache::Share(int configurationId) {
    const auto found = std::ranges::find(entries_, configurationId, &SkinnedMeshCombineData::configurationId);
    if (found == entries_.end()) return false;
    ++(*found)->referenceCount;
    return true;
}

void OutfitCache::Release(int configurationId) {
    const auto found = std::ranges::find(entries_, configurationId, &SkinnedMeshCombineData::configurationId);
    if (found == entries_.end()) return;
    --(*found)->referenceCount;
    if (FreeIfUnwanted(**found)) entries_.erase(found);
}

void OutfitCache::SetKeepsUnworn(bool keeps) {
    keepsUnworn_ = keeps;
    std::erase_if(entries_, [this](const Entry& entry) { return FreeIfUnwanted(*entry); });
}

void OutfitCache::Clear() {
    for (const Entry& entry : entries_) entry->Free();
    entries_.clear();
    lastId_ = 0;
    ++generation_;
}

// Frees the assets only; when this returns true, the caller has to take the entry out of the list.
bool OutfitCache::FreeIfUnwanted(const SkinnedMeshCombineData& entry) const {
    if (entry.referenceCount > 0 || (keepsUnworn_ && entry.IsWhole())) return false;
    entry.Free();
    return true;
}

int SkinCombinerRef::ConfigurationId() const {
    // After a Clear the same number may name another outfit, so an old one counts as none.
    return generation_ == Engine::Local<OutfitCache>().Generation() ? configurationId_ : 0;
}

void SkinCombinerRef::ShareConfiguration(int id) {
    // Share counts before the old reference is released, so setting the same identifier again goes
    // from 1 to 2 and back to 1, and frees nothing.
    SetConfigurationId(Engine::Local<OutfitCache>().Share(id) ? id : 0);
}

void SkinCombinerRef::SetConfigurationId(int id) {
    OutfitCache& cache = Engine::Local<OutfitCache>();
    if (generation_ == cache.Generation()) cache.Release(configurationId_);
    configurationId_ = id;
    generation_ = cache.Generation();
}

// Not OnDestroy: a character that was dressed while inactive, and never shown, does not get that notice.
void SkinCombinerRef::TearDown() {
    Component::TearDown();
    SetConfigurationId(0);
}

}  // namespace Velk
