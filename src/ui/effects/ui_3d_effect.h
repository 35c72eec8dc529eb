#pragma once

#include <array>

#include "platform/scene/layers.h"
#include "platform/ui/rects/ui_component.h"

namespace Engine {
class RenderTexture;
}

namespace Velk {

/// Shows a 3D effect in the raw image of its object while it is enabled, through a camera of its own that is parked
/// far from the world. Beyond 30 at once, an effect is silently not shown.
class UI3DEffect final : public Engine::UiComponent {
public:
    struct Stage {
        static constexpr int kSlots = 30;

        std::array<bool, kSlots> taken{};
        std::array<Engine::Handle<Engine::SceneObject>, kSlots> effects;
        /// One instance of the template lights all effects that have no light of their own.
        Engine::Handle<Engine::SceneObject> lightTemplate, light;
        int lightUsers = 0;
    };

    Engine::SceneObject* getEffect() const { return effect_.Get(); }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Engine::Handle<Engine::SceneObject> effectPrefab;
    bool isPrefab = true;  ///< False shows `effectPrefab` itself rather than a copy.
    /// Spares the effect when the camera goes, provided that the scripts have moved it from under the camera.
    bool dontDestorySceneObject = false;
    bool isDelay1Frame = false;
    bool addLight = false;
    Engine::Vector3 position, rotation, cameraRot;
    Engine::LayerMask layerMask = Engine::LayerMask::Of(Engine::kEffectsLayer);
    float fieldOfView = 60;

private:
    void OnDestroy() override;
    Engine::Routine AddAtEndOfFrame();
    void AddEffect();
    void SetUpCamera(int slot);

    std::optional<int> slot_;
    Engine::Handle<Engine::SceneObject> effect_, cameraObject_;
    Engine::Handle<Engine::RenderTexture> renderTexture_;
    bool usesSharedLight_ = false;
};

}  // namespace Velk
