#pragma once

#include "platform/object/handle.h"
#include "platform/ui/graphics/ui_mesh.h"

namespace Engine {

/// What the canvas draws for one graphic. The graphic fills it when it is rebuilt; other code may do so directly.
class UiRenderer {
public:
    const UiMesh& GetMesh() const { return mesh_; }
    void SetMesh(UiMesh mesh) { EditMesh() = std::move(mesh); }
    /// The mesh, to be changed in place before the next UI rebuild.
    UiMesh& EditMesh();
    /// Differs after every change of the mesh, and between any two renderers that have one.
    std::uint64_t Revision() const { return revision_; }

    Material* GetMaterial() const;
    Texture* GetTexture() const;
    /// Without a material the default UI shader is used; without a texture, the material's own.
    void SetMaterial(Material* material, Texture* texture);

    // Both multiply the colours of the vertices, and need no new mesh.
    float alpha = 1;
    Color tint = Color::white;  ///< Controls show their state with it.

private:
    UiMesh mesh_;
    std::uint64_t revision_ = 0;
    Handle<Material> material_;
    Handle<Texture> texture_;
};

}  // namespace Engine
