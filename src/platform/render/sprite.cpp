/*
 * Checks a sprite's rectangle against its texture once, at construction, and turns pixel insets
 * into texture coordinates. The texture's size is copied, so the coordinates can still be computed
 * after the texture is destroyed.
 */
#include "platform/render/sprite.h"

namespace Engine {

namespace {

Rect WholeOf(const Texture& texture) {
    return {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

}  // namespace

Sprite::Sprite(Texture& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : texture_(texture),
      textureSize_(WholeOf(texture).Size()),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {
    for (int axis = 0; axis < 2; ++axis) {
        // Written as a negated "all hold" because comparisons with NaN are false, so a NaN raises
        // too.
        if (!(rect.Min()[axis] >= 0 && rect.Size()[axis] >= 0 && rect.Max()[axis] <= textureSize_[axis])) {
            throw Error("the sprite's rect ({}, {}, {}, {}) does not lie inside its texture of {} x {}", rect.x, rect.y,
                        rect.width, rect.height, texture.Width(), texture.Height());
        }
    }
    if (!(pixelsPerUnit > 0)) throw Error("a sprite's pixelsPerUnit must be above 0");
    if (!IsFinite(border) || !IsFinite(pivot)) throw Error("a sprite's border and pivot must be finite");
}

Sprite::Sprite(Texture& texture) : Sprite(texture, WholeOf(texture)) {
    SetName(texture.Name());
}

// With a texture 100 wide, a rect from x = 10 to 40 and insets of 5, u runs from 0.15 to 0.35.
Vector4 Sprite::UvInset(Vector4 inset) const {
    return {(rect_.x + inset.x) / textureSize_.x, (rect_.y + inset.y) / textureSize_.y,
            (rect_.Max().x - inset.z) / textureSize_.x, (rect_.Max().y - inset.w) / textureSize_.y};
}

}  // namespace Engine
