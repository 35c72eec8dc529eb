#pragma once

#include "content/images/www_image_cache.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Framework {

/// Shows the picture at a URL on the UI image of its own object, trying again for as long as loads fail.
class ImageWWW : public Engine::Component {
public:
    static constexpr float kRetrySeconds = 5;

    static ImageWWW& Get(Engine::SceneObject& object) { return object.GetOrAddComponent<ImageWWW>(); }
    /// Null when the object has none.
    Engine::Image* GetImage() const;

    /// Does nothing without an image, or for an empty or the same URL. Raises when there is no WWWImageCache.
    void SetImage(const std::string& url, Engine::Callback<> onBGLoaded = nullptr);
    void ClearImage();

protected:
    void OnDestroy() override { ClearImage(); }

private:
    void Request();
    void OnResourceLoaded(WWWImageResource& res);

    std::string url_;
    WWWImageCache::Entry shown_;  ///< Retained.
    Engine::Handle<Engine::Sprite> sprite_;
    Engine::Callback<> onLoaded_;
};

}  // namespace Framework
