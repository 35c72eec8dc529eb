/*
 * Turns a button click into a shader replacement on the object's camera. Awake finds the camera,
 * OnGUI records the chosen mode, and Apply puts it into effect. The mode outlives a disable, so
 * enabling the component again restores the last view.
 */
#include "media/tools/desktop/debug_gpu.h"

#include "platform/debug_gui/debug_gui.h"
#include "platform/render/camera.h"
#include "platform/render/shader.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene_object.h"

using namespace Engine;

namespace {

Texture2D& PublishMipColors() {
    constexpr int kSide = 32;
    constexpr Color kLevels[] = {{0, 0, 1, 0.8f},    {0, 0.5f, 1, 0.4f}, {1, 1, 1, 0},
                                 {1, 0.7f, 0, 0.2f}, {1, 0.3f, 0, 0.6f}, {1, 0, 0, 0.8f}};
    Texture2D& texture = Create<Texture2D>(kSide, kSide, PixelFormat::Rgba32, /*hasMips=*/true);
    // The six colours fill the whole mip chain of a 32-pixel texture: 32, 16, 8, 4, 2 and 1.
    for (int mip = 0; const Color color : kLevels) texture.Pixels(mip++).Fill(ToColor32(color));
    texture.filterMode = FilterMode::Trilinear;
    // Generating the mips here would overwrite the hand-filled levels with shrunken copies of
    // level 0.
    texture.Apply(/*updateMips=*/false);
    Shader::SetGlobalTexture("_SceneViewMipcolorsTexture", &texture);
    return texture;
}

}  // namespace

void DebugGPU::Awake() {
    camera_ = GetComponent<Camera>();
}

void DebugGPU::OnGUI() {
    using enum RenderType;
    for (const auto& [label, mode] : {std::pair{"Normal", Normal}, {"Mipmap", Mipmap}, {"Overdraw", Overdraw}}) {
        if (!DebugGui::Button(label)) continue;
        mode_ = mode;
        Apply(mode);
    }
}

void DebugGPU::Apply(RenderType mode) {
    if (!camera_) return;
    if (mode == RenderType::Normal) return camera_->SetReplacementShader(nullptr);
    // Made on first use and then kept for later switches.
    if (mode == RenderType::Mipmap && !mipColors_) mipColors_ = PublishMipColors();
    camera_->SetReplacementShader((mode == RenderType::Mipmap ? mipmapShader : overdrawShader).Get(), "RenderType");
}
