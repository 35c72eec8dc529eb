/*
 * Turns a sprite and a few settings into the mesh of an image. The setters store a value and ask
 * for a rebuild; FillMesh later has Shape gather rectangle, colour and sprite measures in canvas
 * units, and picks the way of covering that suits the type. Layout reads the same measures through
 * PreferredSize.
 */
#include "platform/ui/graphics/image.h"

#include "platform/render/sprite.h"
#include "platform/render/texture_2d.h"

namespace Engine {

namespace {

// A sprite with 200 pixels per world unit therefore has 2 pixels in a canvas unit, and 64 of its
// pixels span 32 units.
constexpr float kCanvasUnitsInWorldUnit = 100;

}  // namespace

Sprite* Image::GetSprite() const {
    return sprite_.Get();
}

void Image::SetSprite(Sprite* sprite) {
    // By identity, since clearing a sprite that has been destroyed is a change too.
    if (std::exchange(sprite_, sprite).Identity() != sprite_.Identity()) SetAllDirty();
}

Sprite* Image::OverrideSprite() const {
    return overrideSprite_.Get();
}

void Image::SetOverrideSprite(Sprite* sprite) {
    if (std::exchange(overrideSprite_, sprite).Identity() != overrideSprite_.Identity()) SetAllDirty();
}

Sprite* Image::ShownSprite() const {
    return overrideSprite_ ? overrideSprite_.Get() : sprite_.Get();
}

bool Image::HasBorder() const {
    const Sprite* sprite = ShownSprite();
    return sprite && sprite->Border() != Vector4{};
}

float Image::PixelsPerUnit() const {
    const Sprite* sprite = ShownSprite();
    return sprite ? sprite->PixelsPerUnit() / kCanvasUnitsInWorldUnit : 1;
}

void Image::SetImageType(ImageType type) {
    // PreferredSize depends on the type, so more than the mesh is out of date. The three settings
    // below don't enter it and need only new vertices.
    if (Assign(imageType_, type)) SetAllDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    if (Assign(preserveAspect_, preserve)) SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    if (Assign(fillCenter_, fill)) SetVerticesDirty();
}

void Image::SetFill(ImageFill fill) {
    // The comparison also turns an amount that is no number into 0; kept, it would never equal
    // itself, and each call would dirty the graphic.
    fill.amount = fill.amount > 0 ? Math::Clamp01(fill.amount) : 0;
    if (Assign(fill_, fill)) SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!ShownSprite()) return;
    const Vector2 size = Shape().pictureSize;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

Texture* Image::MainTexture() const {
    const Sprite* sprite = ShownSprite();
    return sprite ? sprite->GetTexture() : nullptr;
}

float Image::PreferredSize(int axis) const {
    if (!ShownSprite()) return 0;
    const ImageShape shape = Shape();
    if (imageType_ == ImageType::Simple || imageType_ == ImageType::Filled) return shape.pictureSize[axis];
    // A framed image can shrink to its borders: 10 on the left and 12 on the right prefer a width
    // of 22.
    return axis == 0 ? shape.border.x + shape.border.z : shape.border.y + shape.border.w;
}

void Image::FillMesh(UiMesh& mesh) {
    ImageShape shape = Shape();
    const bool isFramed = imageType_ == ImageType::Sliced || imageType_ == ImageType::Tiled;
    // Without a sprite there is no picture size to take proportions from.
    if (preserveAspect_ && !isFramed && ShownSprite()) shape.KeepAspect(GetRectTransform().Pivot());

    if (imageType_ == ImageType::Filled) {
        shape.AddFilled(mesh, fill_);
    } else if (imageType_ == ImageType::Tiled && ShownSprite()) {
        // Without a border the whole picture is middle, so leaving out the centre would draw
        // nothing.
        shape.AddTiled(mesh, fillCenter_ || !HasBorder());
    } else if (imageType_ == ImageType::Sliced && HasBorder()) {
        shape.AddSliced(mesh, fillCenter_);
    } else {
        shape.AddSimple(mesh);
    }
}

ImageShape Image::Shape() const {
    ImageShape shape{PixelAdjustedRect(), ToColor32(GetColor())};
    if (const Sprite* sprite = ShownSprite()) {
        const Vector4 uv = sprite->OuterUv();
        shape.uv = Rect::FromCorners({uv.x, uv.y}, {uv.z, uv.w});
        // At 2 pixels per canvas unit, a sprite of 200 by 100 pixels becomes 100 by 50, and a
        // border of 20 becomes 10.
        shape.pictureSize = sprite->GetRect().Size() / PixelsPerUnit();
        shape.border = sprite->Border() / PixelsPerUnit();
    }
    return shape;
}

}  // namespace Engine
