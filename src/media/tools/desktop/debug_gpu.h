#pragma once

#include "platform/scene/component.h"

namespace Engine {
class Camera;
class Shader;
class Texture2D;
}  // namespace Engine

/// On a test scene's camera: buttons that switch its picture to a view of the mip levels in use, or of overdraw.
class DebugGPU : public Engine::Component {
public:
    enum class RenderType { Normal = 0, Mipmap = 1, Overdraw = 2 };

    void Awake() override;
    void OnEnable() override { Apply(mode_); }
    void OnDisable() override { Apply(RenderType::Normal); }
    void OnGUI() override;

    /// The built-in "Debug/Mipmap" and "Debug/Overdraw" suit these.
    Engine::Handle<Engine::Shader> mipmapShader, overdrawShader;

private:
    void Apply(RenderType mode);

    RenderType mode_ = RenderType::Normal;
    Engine::Handle<Engine::Camera> camera_;
    Engine::Handle<Engine::Texture2D> mipColors_;
};

/// Does nothing; test scenes still carry it.
class ConsoleNamedKeyBugFix : public Engine::Component {};
