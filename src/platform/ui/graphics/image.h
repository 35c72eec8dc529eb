#pragma once

#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/image_shapes.h"
#include "platform/ui/layout/layout.h"

namespace Engine {

class Sprite;

/// How an image shows its sprite: stretched, in nine slices that keep the borders, tiled, or filled in part.
enum class ImageType { Simple, Sliced, Tiled, Filled };

/// Shows a sprite; without one, a rectangle of its colour.
class Image : public Graphic, public LayoutSource {
public:
    Sprite* GetSprite() const;
    void SetSprite(Sprite* sprite);
    /// Shown in place of the sprite while it is set.
    Sprite* OverrideSprite() const;
    void SetOverrideSprite(Sprite* sprite);
    /// The override sprite, or else the sprite.
    Sprite* ShownSprite() const;
    bool HasBorder() const;
    /// The shown sprite's pixels in one canvas unit: 1 for a sprite of 100 pixels per world unit, and without one.
    float PixelsPerUnit() const;

    ImageType GetImageType() const { return imageType_; }
    void SetImageType(ImageType type);
    /// For simple and filled images.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    /// For sliced and tiled images.
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    const ImageFill& Fill() const { return fill_; }
    /// The amount is clamped.
    void SetFill(ImageFill fill);

    /// Joins the anchors and takes the size of the shown sprite, if there is one.
    void SetNativeSize();

    Texture* MainTexture() const override;
    float PreferredSize(int axis) const override;

protected:
    void FillMesh(UiMesh& mesh) override;

private:
    ImageShape Shape() const;

    Handle<Sprite> sprite_;
    Handle<Sprite> overrideSprite_;
    ImageType imageType_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    ImageFill fill_;
};

}  // namespace Engine
