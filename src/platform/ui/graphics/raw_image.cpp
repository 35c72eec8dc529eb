/*
 * Covers the graphic's rectangle with one quad; a new texture concerns only the material, while a
 * new uv rectangle needs the mesh filled again.
 */
#include "platform/ui/graphics/raw_image.h"

#include "platform/render/texture.h"

namespace Engine {

Texture* RawImage::MainTexture() const {
    return texture_.Get();
}

void RawImage::SetTexture(Texture* texture) {
    texture_ = texture;
    SetMaterialDirty();
}

void RawImage::SetUvRect(Rect uvRect) {
    if (Assign(uvRect_, uvRect)) SetVerticesDirty();
}

void RawImage::FillMesh(UiMesh& mesh) {
    mesh.AddRect(PixelAdjustedRect(), uvRect_, ToColor32(GetColor()));
}

}  // namespace Engine
