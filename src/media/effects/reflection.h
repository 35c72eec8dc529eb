#pragma once

#include "platform/render/camera.h"

namespace Engine {
class Material;
}

namespace Velk {

/// Whenever its own object is about to be drawn, renders the main camera's view mirrored in the panel's plane, and
/// gives the picture to the panel's shared material as "_RefTexture". Reflections do not show each other afresh.
class Reflection : public Engine::Component, public Engine::WillRenderListener {
public:
    /// Takes over the main camera's settings and size as they are now. Also runs on the first frame, and before a draw
    /// where a script has destroyed its camera, its picture or its material.
    void Init();
    bool CheckBaseSetting() const { return mainCamera && panel; }

    void Start() override { Init(); }
    void OnWillRenderObject(Engine::Camera& camera) override;

    Engine::Handle<Engine::Camera> mainCamera;
    Engine::Handle<Engine::Transform> panel;  ///< A point of the plane, whose up is the normal.
    std::vector<std::string> cullingMask;     ///< The names of the layers that are mirrored.

protected:
    void OnDestroy() override;

private:
    void AimCamera();
    /// The shared material of the panel's renderer; null without one.
    Engine::Material* PanelMaterial() const;

    Engine::Handle<Engine::SceneObject> refCameraObject_;
    Engine::Handle<Engine::Camera> refCamera_;  ///< On refCameraObject_.
    Engine::Handle<Engine::RenderTexture> refTexture_;
    Engine::Handle<Engine::Material> refMat_;
    Engine::Matrix4x4 projection_;
};

}  // namespace Velk
