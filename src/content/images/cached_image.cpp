/*
 * Passes picture requests from a component to the shared DynImageCache and brings the result back
 * to the caller's handler. A request is first checked by Accepts, then its handler is stored, and
 * Request asks the cache, which later calls OnLoaded.
 */
#include "content/images/cached_image.h"

#include "content/images/dyn_image_cache.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphics/image.h"

namespace Framework {

Engine::Image* CachedImage::GetImage() const {
    return GetComponent<Engine::Image>();
}

// A refused path returns before the handler is stored, so the handler of a pending request stays
// in place.
void CachedImage::SetImage(const std::string& path, Engine::Callback<float, float> onLoaded) {
    if (!Accepts(path)) return;
    onLoaded_.native = std::move(onLoaded);
    Request(path);
}

void CachedImage::SetImageFromScript(const std::string& path, Engine::ScriptFunction function,
                                     Engine::ScriptTable receiver) {
    if (!Accepts(path)) return;
    onLoaded_.script = {std::move(function), std::move(receiver)};
    Request(path);
}

void CachedImage::ClearImage() {
    if (Engine::Image* image = GetImage()) DynImageCache::Instance().ClearImage(*image);
    bgUrl.clear();
    onLoaded_ = {};
}

bool CachedImage::Accepts(const std::string& path) const {
    return GetImage() && !path.empty() && path != bgUrl;
}

void CachedImage::Request(const std::string& path) {
    // Set before the cache is asked, because a picture that is already loaded is delivered within
    // that call.
    bgUrl = path;
    DynImageCache::Instance().SetImage(*GetImage(), path, {this, &CachedImage::OnLoaded});
}

void CachedImage::OnLoaded(float width, float height) {
    OnShown();
    onLoaded_.DeliverOnce(width, height);
}

void ImageBigBG::SetWrapMode(Engine::WrapMode mode) {
    // Kept as well as applied: before the picture is shown there may be no sprite, and OnLoaded
    // applies it then.
    wrapMode_ = mode;
    OnShown();
}

void ImageBigBG::OnShown() {
    const Engine::Sprite* sprite = GetImage() ? GetImage()->GetSprite() : nullptr;
    if (sprite && sprite->GetTexture()) sprite->GetTexture()->wrapMode = wrapMode_;
}

}  // namespace Framework
