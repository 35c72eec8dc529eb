#pragma once

#include "platform/binding/callback.h"
#include "platform/render/pixel_format.h"
#include "platform/scene/component.h"

namespace Engine {
class Image;
}

namespace Framework {

/// Shows a picture of the DynImageCache on the UI image of its own object.
class CachedImage : public Engine::Component {
public:
    /// Null when the object has none.
    Engine::Image* GetImage() const;

    /// The handler is called once with the picture's size. Does nothing without an image, or for an empty or the same
    /// path.
    void SetImage(const std::string& path, Engine::Callback<float, float> onLoaded);
    void SetImageFromScript(const std::string& path, Engine::ScriptFunction function, Engine::ScriptTable receiver);
    void ClearImage();

    /// The path last set.
    std::string bgUrl;

protected:
    /// Before the handlers are called.
    virtual void OnShown() {}
    void OnDestroy() override { ClearImage(); }

private:
    bool Accepts(const std::string& path) const;
    void Request(const std::string& path);
    void OnLoaded(float width, float height);

    Engine::HandlerSlot<float, float> onLoaded_;
};

/// Shows an icon that is loaded by its path and kept in the client's image cache, on the UI image of its own object.
class ImageDynIcon : public CachedImage {};

/// For large backgrounds. Its wrap mode goes to the texture, and so to every image that shows the same path.
class ImageBigBG : public CachedImage {
public:
    void SetWrapMode(Engine::WrapMode mode);

private:
    void OnShown() override;

    Engine::WrapMode wrapMode_ = Engine::WrapMode::Repeat;
};

}  // namespace Framework
