#include "content/images/image_www.h"

#include "content/images/whole_sprite.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/graphics/image.h"

namespace Framework {

Engine::Image* ImageWWW::GetImage() const {
    return GetComponent<Engine::Image>();
}

void ImageWWW::SetImage(const std::string& url, Engine::Callback<> onBGLoaded) {
    if (!GetImage() || url.empty() || url == url_) return;
    if (!WWWImageCache::Exists()) throw Engine::Error("ImageWWW needs a WWWImageCache in the scene");
    ClearImage();
    url_ = url;
    onLoaded_ = std::move(onBGLoaded);
    Request();
}

void ImageWWW::ClearImage() {
    if (const auto shown = std::exchange(shown_, nullptr)) {
        shown->Release();
        Engine::Destroy(sprite_.Get());
        if (Engine::Image* image = GetImage()) {
            image->SetOverrideSprite(nullptr);
            image->SetSprite(nullptr);
        }
    }
    if (WWWImageCache* cache = WWWImageCache::Instance())
        cache->RemoveListener(url_, {this, &ImageWWW::OnResourceLoaded});
    CancelDelayedCalls();
    url_.clear();
    onLoaded_ = nullptr;
}

void ImageWWW::Request() {
    if (WWWImageCache* cache = WWWImageCache::Instance()) cache->GetResource(url_, {this, &ImageWWW::OnResourceLoaded});
}

void ImageWWW::OnResourceLoaded(WWWImageResource& res) {
    // An earlier listener of the same load may have changed this image's URL.
    Engine::Image* image = GetImage();
    if (!image || res.url != url_ || shown_) return;
    // An earlier listener may also have destroyed the entry, and its texture with it: it is then loaded anew.
    if (!res.IsSuccess() || res.IsDestroy()) {
        CallLater(kRetrySeconds, [this] { Request(); });
        return;
    }
    sprite_ = WholeSprite(*res.tex2D);
    res.Retain();
    shown_ = SharedFrom(res);
    image->SetSprite(sprite_.Get());
    image->SetEnabled(true);
    std::exchange(onLoaded_, nullptr)();
}

}  // namespace Framework
