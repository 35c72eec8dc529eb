#pragma once

#include "platform/render/texture_2d.h"

namespace Framework {

/// Work on the pixels of readable textures. A bad size or position raises before anything is changed.
class TextureUtil {
public:
    using Texture2D = Engine::Texture2D;

    /// As JPEG, replacing any file there.
    static void SaveTextureToPath(Texture2D& texture, const std::string& savePath, bool destroy);
    static Texture2D& ScaleTexture(const Texture2D& source, int targetWidth, int targetHeight);
    /// Blends `source` onto `target` from that lower-left corner; the pixels that it covers become opaque.
    static void DrawTexture(const Texture2D& source, Texture2D& target, int startPosX, int startPosY);
    /// The picture keeps its own size. Null, after an error line, when anything is wrong.
    static Texture2D* ConvertBase64ToTexture(std::string_view base64, int width, int height);
};

}  // namespace Framework
