#pragma once

#include "platform/object/shared.h"
#include "platform/render/pixel_format.h"
#include "platform/scene/layers.h"

namespace Engine {
class Camera;
class RenderTexture;
class SceneObject;
}  // namespace Engine

namespace Framework {

/// Numbers the rigs and gives each a place of its own, too far from the world and from the others to see them.
class PhotoProducerCounter {
public:
    int Value() const { return counter_; }
    /// The place for the current number; then moves on to the next.
    Engine::Vector3 GenPosition();

private:
    int counter_ = 1;
};

/// An off-screen rig: a container for objects, and a camera that draws them into a texture. It is kept across scenes.
class PhotoProducer : public Engine::Shared {
public:
    struct Settings {
        Engine::LayerMask cullingMask;
        int depthBits = 32;
        Engine::PixelFormat format = Engine::PixelFormat::Rgba32;
        int antiAliasing = 2;
    };

    /// Raises, leaving nothing behind, for a size or settings that no render texture can have.
    PhotoProducer(int width, int height, const Settings& settings);

    /// Does nothing once the rig is gone.
    void SetActive(bool active);
    /// Destroys the rig with all that it holds. The texture turns transparent, as a graphic may still be showing it.
    void Dispose();
    bool IsDisposed() const { return disposed_ || !producerContainer; }
    /// Not disposed, and none of its parts destroyed by a script.
    bool IsWhole() const { return !IsDisposed() && renderTexture && targetContainer && rtCamera; }

    Engine::Handle<Engine::RenderTexture> renderTexture;
    Engine::Handle<Engine::SceneObject> producerContainer;  ///< The rig's root.
    Engine::Handle<Engine::SceneObject> targetContainer;
    Engine::Handle<Engine::Camera> rtCamera;

private:
    bool disposed_ = false;
};

}  // namespace Framework
