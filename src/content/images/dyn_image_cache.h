#pragma once

#include <map>
#include <unordered_map>

#include "content/resources/resource.h"
#include "core/singletons/singleton.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Framework {

/// Fills UI images with pictures from the resource cache: one texture and one sprite for each path, shared by all the
/// images that show it. Main thread only.
class DynImageCache : public Singleton<DynImageCache> {
public:
    /// Is given the picture's width and height in pixels.
    using SizeHandler = Engine::Callback<float, float>;

    /// Hides the image until the picture is there. The callback is never called for a picture that fails, nor when the
    /// image has that path already. An empty path clears the image.
    void SetImage(Engine::Image& image, const std::string& iconUrl, SizeHandler callback = nullptr);
    void ClearImage(Engine::Image& image);
    /// Lets go of the pictures that no image uses, failed ones too; the resource cache's sweep then destroys them.
    void ReleaseAllUnused();

private:
    struct User {
        Engine::Handle<Engine::Image> image;
        SizeHandler callback;
    };

    struct DynImageResource {
        Resource::Ptr res;  ///< Retained; null while it loads, and after a failure.
        Engine::Handle<Engine::Sprite> sprite;
        std::vector<User> users;
    };

    void OnLoaded(Resource& res);
    /// Null unless the image uses that path.
    User* FindUser(const std::string& url, const Engine::Handle<Engine::Image>& image);
    void Show(const std::string& url, const Engine::Handle<Engine::Image>& image);
    void DropUser(const Engine::Handle<Engine::Image>& image);

    std::map<std::string, DynImageResource> entries_;
    /// By the identity of an image's handle, which its User keeps unique.
    std::unordered_map<const void*, std::string> urlsInUse_;
};

}  // namespace Framework
