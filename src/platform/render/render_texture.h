#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/texture.h"

namespace Engine {

namespace Gpu {
class Target;
}

/// A texture that cameras and copies draw into. It starts transparent black, and needs no GPU until it is drawn
/// into or sampled.
class RenderTexture : public Texture {
public:
    /// Any `depthBits` above 0 gives 24 bits of depth and 8 of stencil. The format is Rgba32 or Rgb24, and there are 1
    /// to 16 `samples` for anti-aliasing, as many of them as the device has. Raises for anything else.
    RenderTexture(int width, int height, int depthBits = 0, PixelFormat format = PixelFormat::Rgba32, int samples = 1);
    ~RenderTexture() override;

    /// From a pool, with any content. Give it back with ReleaseTemporary, which raises for any other texture.
    static RenderTexture& GetTemporary(int width, int height, int depthBits = 0,
                                       PixelFormat format = PixelFormat::Rgba32);
    static void ReleaseTemporary(RenderTexture& temporary);
    /// The frame loop's step: destroys the temporaries that have lain unused for some frames.
    static void TrimTemporaries();

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int DepthBits() const { return depthBits_; }
    PixelFormat Format() const { return format_; }
    int Samples() const { return samples_; }

    /// Clears depth and stencil too.
    void Clear(Color color);
    void ClearDepth();
    /// What has been drawn, as Rgba32. Waits for the GPU.
    Bitmap Read();
    /// Frees the GPU's memory, and with it the content. The texture can still be used.
    void Release();

    bool IsOnGpu() const { return gpu_ != nullptr; }
    Gpu::Texture& OnGpu() override;
    Gpu::Target& AsTarget();

private:
    int width_;
    int height_;
    int depthBits_;
    PixelFormat format_;
    int samples_;
    Color flatColor_ = Color::clear;  ///< The content, for as long as there is no `gpu_`.
    std::unique_ptr<Gpu::Target> gpu_;
};

}  // namespace Engine
