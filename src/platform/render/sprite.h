#pragma once

#include "platform/math/shapes.h"
#include "platform/render/texture.h"

namespace Engine {

/// A rectangle of a texture.
class Sprite : public Object {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    /// `rect` and `border` (left, bottom, right, top) are in pixels, `pivot` is a fraction of the rectangle. Raises
    /// for a rectangle that does not lie inside the texture.
    Sprite(Texture& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit,
           Vector4 border = {});
    /// The whole texture, under its name.
    explicit Sprite(Texture& texture);

    /// Null once the texture has been destroyed.
    Texture* GetTexture() const { return texture_.Get(); }
    Rect GetRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 Border() const { return border_; }

    /// (x min, y min, x max, y max) in texture coordinates: of the rectangle, and of what lies within its border.
    Vector4 OuterUv() const { return UvInset({}); }
    Vector4 InnerUv() const { return UvInset(border_); }

private:
    Vector4 UvInset(Vector4 inset) const;

    Handle<Texture> texture_;
    Vector2 textureSize_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

}  // namespace Engine
