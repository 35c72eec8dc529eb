#pragma once

#include "platform/render/camera.h"

// Small components that work on the renderer of their object.
namespace Engine {
class Renderer;
}

namespace Velk {

/// Scrolls the main texture by one width or height, once or again and again. Negative axes never scroll.
class GlowUVAnimation final : public Engine::Component {
public:
    void Update() override;

    float rollSpeed = 1;
    Engine::Vector2 rollAxis{0, 1};
    bool loop = true;
};

/// Tells whether a camera drew its object in the last frame.
class VisibleByCamera final : public Engine::Component, public Engine::WillRenderListener {
public:
    void OnWillRenderObject(Engine::Camera& camera) override;
    void Update() override;

    bool isRendering = false;  ///< Whether a camera drew the object in the last frame, unless game time stands still.

private:
    double lastTime_ = 0, curtTime_ = 0;
};

/// Gives a renderer its `sortingOrder` when the object starts.
class SorelSortingObject final : public Engine::Component {
public:
    void Start() override;

    int sortIndex = 0;
    Engine::Handle<Engine::Renderer> renderer;  ///< None: the one on its own object.
};

}  // namespace Velk
