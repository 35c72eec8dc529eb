/*
 * Holds what is drawn for one graphic, and stamps a fresh revision each time the mesh is handed
 * out for editing.
 */
#include "platform/ui/graphics/ui_renderer.h"

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/runtime/local.h"

namespace Engine {

namespace {

struct MeshRevisions {
    std::uint64_t last = 0;
};

}  // namespace

UiMesh& UiRenderer::EditMesh() {
    // The counter is shared between renderers. The first stamp is 1, so 0 stays for a mesh never
    // edited.
    revision_ = ++Local<MeshRevisions>().last;
    return mesh_;
}

Material* UiRenderer::GetMaterial() const {
    return material_.Get();
}

Texture* UiRenderer::GetTexture() const {
    return texture_.Get();
}

void UiRenderer::SetMaterial(Material* material, Texture* texture) {
    material_ = material;
    texture_ = texture;
}

}  // namespace Engine
