#include "media/capture/photo_producer_cache.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/scene/scene_object.h"

namespace Framework {

using namespace Engine;

std::shared_ptr<PhotoProducer> PhotoProducerCache::Fetch(float width, float height) {
    if (!IsFinite(Vector2{width, height})) throw Error("a photo cannot measure {} x {}", width, height);
    const PixelRect size = ToPixelRect({0, 0, width, height});
    if (size.width <= 0 || size.height <= 0) return nullptr;

    Shelf* shelf = FindShelf(size.width, size.height);
    if (!shelf || shelf->idle.empty()) return std::make_shared<PhotoProducer>(size.width, size.height, settings_);
    std::shared_ptr<PhotoProducer> producer = std::move(shelf->idle.back());
    shelf->idle.pop_back();
    if (producer->targetContainer) producer->targetContainer->SetActive(true);
    producer->SetActive(true);
    return producer;
}

void PhotoProducerCache::Return(const std::shared_ptr<PhotoProducer>& producer) {
    if (!producer) return;
    const RenderTexture* texture = producer->renderTexture.Get();
    Shelf* shelf = texture ? FindShelf(texture->Width(), texture->Height()) : nullptr;
    if (shelf && std::ranges::count(shelf->idle, producer) > 0) return;
    if (shelf && std::ssize(shelf->idle) < shelf->capacity) {
        shelf->idle.push_back(producer);
        producer->SetActive(false);
    } else {
        producer->Dispose();
    }
}

void PhotoProducerCache::SetCullingLayer(int layer) {
    cullingLayer_ = layer;
    settings_.cullingMask = LayerMask::Of(layer & (kLayerCount - 1));
}

void PhotoProducerCache::SetPhotoMaterial(Material* material) {
    photoMaterial_ = material;
}

Material* PhotoProducerCache::GetPhotoMaterial() const {
    return photoMaterial_.Get();
}

PhotoProducerCache::Shelf* PhotoProducerCache::FindShelf(int width, int height) {
    const auto found = shelves_.find({width, height});
    if (found == shelves_.end()) return nullptr;
    std::erase_if(found->second.idle, [](const auto& producer) {
        if (producer->IsWhole()) return false;
        producer->Dispose();
        return true;
    });
    return &found->second;
}

}  // namespace Framework
