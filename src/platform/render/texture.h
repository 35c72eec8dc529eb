#pragma once

#include "platform/object/object.h"
#include "platform/render/pixel_format.h"

namespace Engine {

namespace Gpu {
class Texture;
}

/// An image that a material can sample. Texture coordinate (0, 0) is its bottom left corner.
class Texture : public Object {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// Up to date, and set to be sampled as the two modes say.
    virtual Gpu::Texture& OnGpu() = 0;

    WrapMode wrapMode = WrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;
};

}  // namespace Engine
