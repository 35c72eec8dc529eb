#pragma once

#include "platform/ui/graphics/graphic.h"

namespace Engine {

/// Shows any texture, a render texture included, without a sprite.
class RawImage : public Graphic {
public:
    Texture* MainTexture() const override;
    void SetTexture(Texture* texture);
    /// The part of the texture that is shown.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uvRect);

protected:
    void FillMesh(UiMesh& mesh) override;

private:
    Handle<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
