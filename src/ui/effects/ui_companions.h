#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace Engine {
class Camera;
}

namespace Velk {

/// Shows a particle effect in a nested canvas while it is enabled.
class UIParticlePlayer final : public Engine::Component {
public:
    static constexpr const char* CHILD_CANVAS_NAME = "CHILD_CANVAS";

    void OnEnable() override;
    void OnDisable() override { Engine::Destroy(std::exchange(canvasInstance_, {}).Get()); }

    Engine::Handle<Engine::SceneObject> effect;

private:
    Engine::Handle<Engine::SceneObject> canvasInstance_;
};

/// Keeps an object in the world that is active while this element is, and goes with it.
class UI3DFollow final : public Engine::Component {
public:
    /// Makes it if there is none.
    Engine::SceneObject& GetFollowGO();

    void OnEnable() override;
    void OnDisable() override;

    Engine::Vector3 initPos, initRot;
    Engine::Handle<Engine::SceneObject> prefab;
    Engine::Vector3 prefabLocalPos, prefabLocalRot;
    int id = 0;

private:
    void OnDestroy() override { Engine::Destroy(followGO_.Get()); }

    Engine::Handle<Engine::SceneObject> followGO_;
};

/// Has the UI camera clear to a colour only while no other camera draws.
class UICameraClearFlag final : public Engine::Component {
public:
    void LateUpdate() override;

    Engine::Handle<Engine::Camera> uiCamera, otherCamera;
    Engine::Color uiCameraBgColor;

private:
    std::optional<bool> wasAlone_;
};

/// Has the canvas scaler on its object match the width on a screen narrower than its reference, and else the height.
class AutoCavasScalerAdjustor final : public Engine::Component {
public:
    void Start() override;
};

}  // namespace Velk
