#pragma once

#include <map>

#include "core/singletons/singleton.h"
#include "media/capture/photo_producer.h"

namespace Engine {
class Material;
}

namespace Framework {

/// Makes rigs, and keeps idle ones by their size in pixels. Its settings count for the rigs made afterwards.
class PhotoProducerCache : public Singleton<PhotoProducerCache> {
public:
    /// Fractions are dropped. Null when a side is 0 or less; raises for one that is too long or not finite.
    std::shared_ptr<PhotoProducer> Fetch(float width, float height);
    /// The rig is kept, with the objects in it, if its size has room left, and is destroyed if not.
    void Return(const std::shared_ptr<PhotoProducer>& producer);
    /// How many idle rigs of that size are kept: none until this is called.
    void SetCapacity(int width, int height, int capacity) { shelves_[{width, height}].capacity = capacity; }

    /// The layer of the shown objects. Until it is set, the cameras of new rigs see nothing.
    void SetCullingLayer(int layer);
    int GetCullingLayer() const { return cullingLayer_; }
    void SetRenderTextureDepth(int bits) { settings_.depthBits = bits; }
    void SetRenderTextureFormat(Engine::PixelFormat format) { settings_.format = format; }
    void SetPhotoMaterial(Engine::Material* material);
    Engine::Material* GetPhotoMaterial() const;

private:
    struct Shelf {
        int capacity = 0;
        std::vector<std::shared_ptr<PhotoProducer>> idle;
    };

    /// Null when no capacity was set for the size. It holds no rig that has been destroyed: one that a script has taken
    /// a part of is disposed.
    Shelf* FindShelf(int width, int height);

    int cullingLayer_ = 0;
    PhotoProducer::Settings settings_;
    Engine::Handle<Engine::Material> photoMaterial_;
    std::map<std::pair<int, int>, Shelf> shelves_;
};

}  // namespace Framework
