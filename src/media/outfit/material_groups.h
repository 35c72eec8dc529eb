#pragma once

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

// What the two tools share that merge the renderers below a root by material.
namespace Framework {

/// Renderers by the name of their first material, which each must have, in the order of first appearance.
template <class Renderer>
std::vector<std::vector<Renderer*>> GroupByMaterialName(const std::vector<Renderer*>& renderers) {
    std::vector<std::vector<Renderer*>> groups;
    std::unordered_map<std::string_view, std::size_t> indexOfName;
    for (Renderer* renderer : renderers) {
        const auto [entry, isNew] = indexOfName.try_emplace(renderer->SharedMaterial()->Name(), groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].push_back(renderer);
    }
    return groups;
}

/// The objects that must outlive a merge. A merged source among them loses its drawing components only.
class Survivors {
public:
    explicit Survivors(const Engine::Transform& root) { Add(root); }

    /// An object cannot outlive those above it, so they are added too.
    void Add(const Engine::Transform& object) {
        const Engine::Transform* level = &object;
        while (level && objects_.insert(level).second) level = level->Parent();
    }

    /// What has to be destroyed to be rid of a merged component.
    Engine::Object* Remains(Engine::Component& merged) const {
        if (objects_.contains(&merged.GetTransform())) return &merged;
        return &merged.GetSceneObject();
    }

private:
    std::unordered_set<const Engine::Transform*> objects_;
};

}  // namespace Framework
