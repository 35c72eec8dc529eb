/*
 * Encodes, scales, blends and decodes textures pixel by pixel or through bitmaps. Scaling and
 * decoding create a new texture, while drawing edits the target's pixels in place and then applies
 * them.
 */
#include "core/pictures/texture_util.h"

#include "core/logging/clogger.h"
#include "platform/crypto/base64.h"
#include "platform/files/files.h"

namespace Framework {

using namespace Engine;

void TextureUtil::SaveTextureToPath(Texture2D& texture, const std::string& savePath, bool destroy) {
    Files::Replace(savePath, texture.EncodeToJpeg());
    // Comes after the write, so an exception while encoding or saving leaves the texture alive.
    if (destroy) Destroy(&texture);
}

Texture2D& TextureUtil::ScaleTexture(const Texture2D& source, int targetWidth, int targetHeight) {
    Bitmap scaled(targetWidth, targetHeight, source.Format());
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            // Samples run from 0 up to but not including 1: a target width of 4 reads 0, 0.25, 0.5
            // and 0.75.
            scaled.Set(
                x, y,
                ToColor32(source.GetPixelBilinear(float(x) / float(targetWidth), float(y) / float(targetHeight))));
        }
    }
    return Create<Texture2D>(std::move(scaled));
}

void TextureUtil::DrawTexture(const Texture2D& source, Texture2D& target, int startPosX, int startPosY) {
    if (startPosX < 0 || startPosY < 0) throw Error("the start ({}, {}) is negative", startPosX, startPosY);
    const Bitmap& above = source.Pixels();
    Bitmap& below = target.Pixels();
    for (int y = 0; y < above.Height() && y < below.Height() - startPosY; ++y) {
        // Clips to the target: 8 columns started at 6 in a width of 10 draw only columns 0 to 3.
        for (int x = 0; x < above.Width() && x < below.Width() - startPosX; ++x) {
            const Color ink = ToColor(above.Get(x, y)), paper = ToColor(below.Get(startPosX + x, startPosY + y));
            below.Set(startPosX + x, startPosY + y, ToColor32(Lerp(paper, ink, ink.a).WithAlpha(1)));
        }
    }
    target.Apply();
}

Texture2D* TextureUtil::ConvertBase64ToTexture(std::string_view base64, int width, int height) try {
    // The two sizes are only checked, never used for decoding. A std::exception from here on ends
    // in the catch below.
    CheckTextureSize(width, height);
    return &Create<Texture2D>(Bitmap::Decode(Base64::Decode(base64)));
} catch (const std::exception& error) {
    CLogger::LogError(fmt::format("ConvertBase64ToTexture error:{}", error.what()));
    return nullptr;
}

}  // namespace Framework
