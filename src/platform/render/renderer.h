#pragma once

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace Engine {

class Material;
class Painter;

/// Something in the scene that cameras draw while it is enabled, once for each of its materials.
/// A subclass that overrides OnEnable or OnDisable calls these.
class Renderer : public Component {
public:
    struct Slot {
        Handle<Material> material;
        bool own = false;
    };

    Renderer();
    ~Renderer() override;

    int MaterialCount() const { return static_cast<int>(slots_.size()); }

    /// The materials as they are, which other renderers may be using. Null for an empty or absent slot.
    Material* SharedMaterial(int slot = 0) const;
    std::vector<Handle<Material>> SharedMaterials() const;
    /// Sets the first slot.
    void SetSharedMaterial(Material* material);
    void SetSharedMaterials(const std::vector<Handle<Material>>& materials);

    /// This renderer's own material: the first call puts a copy in the slot, later ones give that copy. A copy that is
    /// replaced or outlives the renderer is left to DestroyUnusedAssets.
    Material* OwnMaterial(int slot = 0);
    std::vector<Handle<Material>> OwnMaterials();
    /// As the shared forms, but these materials will not be copied.
    void SetOwnMaterial(Material* material);
    void SetOwnMaterials(const std::vector<Handle<Material>>& materials);

    /// For an effect that swaps the materials for a while: those that were the renderer's own come back as its own.
    const std::vector<Slot>& Slots() const { return slots_; }
    void RestoreSlots(std::vector<Slot> slots) { slots_ = std::move(slots); }

    virtual Bounds WorldBounds() const = 0;
    /// False if the bounds serve only for sorting.
    virtual bool CanBeCulled() const { return true; }
    /// Runs no scripts.
    virtual void Draw(Painter& painter, int slot, const Material* material) = 0;

    void OnEnable() override;
    void OnDisable() override;

    int sortingOrder = 0;                     ///< Among opaque or among transparent objects, it outranks the queue.
    int lightmapIndex = -1;                   ///< Into `Engine.Lighting.lightmaps`; none if that has no texture.
    Vector4 lightmapScaleOffset{1, 1, 0, 0};  ///< Scale x and y, offset x and y.

private:
    std::vector<Slot> slots_;
    std::size_t listIndex_ = 0;
};

}  // namespace Engine
