#pragma once

#include <memory>

#include "platform/render/bitmap.h"
#include "platform/render/texture.h"

namespace Engine {

/// A texture whose pixels are kept in memory. They need no GPU until the texture is drawn.
class Texture2D : public Texture {
public:
    static constexpr int kDefaultJpegQuality = 75;

    /// All bytes zero. Raises for a size that no texture can have.
    Texture2D(int width, int height, PixelFormat format = PixelFormat::Rgba32, bool hasMips = false);
    explicit Texture2D(Bitmap pixels, bool hasMips = false);
    /// A texture of the pixels of `source`, which both hold once until either changes them. Raises as Pixels does.
    Texture2D(const Texture2D& source, bool hasMips);
    ~Texture2D() override;

    /// One white pixel, shared by everyone.
    static Texture2D& White();

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    PixelFormat Format() const { return format_; }
    int MipCount() const;
    bool IsReadable() const { return readable_; }

    /// The pixels of a mip level, to change; call Apply after changing them. Pixels that other textures share are
    /// copied first. This and every other access to pixels raises once the texture is unreadable.
    Bitmap& Pixels(int mip = 0);
    const Bitmap& Pixels() const;

    /// Coordinates outside the texture follow the wrap mode.
    Color GetPixel(int x, int y) const;
    /// Filters as the GPU does: the centre of pixel x lies at u = (x + 0.5) / width.
    Color GetPixelBilinear(float u, float v) const;
    /// Does nothing outside the texture.
    void SetPixel(int x, int y, Color color);
    /// Whole levels, row by row from the bottom. The count must match.
    std::vector<Color> GetPixels(int mip = 0);
    void SetPixels(const std::vector<Color>& colors, int mip = 0);
    /// Copies `area` of the active render target to (x, y). What lies outside either is left out.
    void ReadPixels(const PixelRect& area, int x = 0, int y = 0);

    /// Lets draws see the changed pixels. `makeUnreadable` frees them as soon as the GPU has them.
    void Apply(bool updateMips = true, bool makeUnreadable = false);
    /// Takes new pixels, with their size and format, and applies them.
    void Replace(Bitmap pixels);
    /// Raises, changing nothing, unless the bytes are a PNG, JPEG or TGA file.
    void LoadImage(std::string_view file) { Replace(Bitmap::Decode(file)); }

    std::string EncodeToPng() const { return Pixels().EncodePng(); }
    std::string EncodeToJpeg(int quality = kDefaultJpegQuality) const { return Pixels().EncodeJpeg(quality); }

    Object& Clone() override;
    Gpu::Texture& OnGpu() override;

private:
    /// A mip level to read, computed if it is not yet.
    const Bitmap& Level(int mip);
    void ComputeMips();
    void Upload();

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Rgba32;
    bool hasMips_;
    bool readable_ = true;
    bool uploadDue_ = true;
    /// The first alone while the others are to be computed from it. Copies of the texture, and textures made of its
    /// pixels, share levels until one of them writes.
    std::vector<std::shared_ptr<Bitmap>> levels_;
    std::unique_ptr<Gpu::Texture> gpu_;
};

}  // namespace Engine
