#pragma once

#include "platform/render/camera.h"

namespace Engine {

class Material;
class Texture;

/// An image effect that is one pass of a built-in shader over the camera's picture.
class ShaderEffect : public Component, public ImageEffect {
public:
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) final;

protected:
    explicit ShaderEffect(const char* shaderName) : shaderName_(shaderName) {}

    virtual void Configure(Material& material) const = 0;
    void OnDestroy() override;

private:
    const char* shaderName_;
    Handle<Material> material_;
};

/// Streaks the picture away from a centre, and can darken it with the distance from there.
class RadialBlur final : public ShaderEffect {
public:
    RadialBlur() : ShaderEffect("Hidden/RadialBlur") {}

    Vector2 center{0.5f, 0.5f};  ///< In the viewport.
    float strength = 0.1f;       ///< The length of a streak, as a share of its distance from the centre.
    bool enableVignette = false;
    float sharpness = 0.5f;  ///< Of the vignette's edge, from 0 to 1.
    float darkness = 0.5f;   ///< Of the vignette, from 0 to 1.

private:
    void Configure(Material& material) const override;
};

/// screen_blend.glsl goes by these numbers.
enum class ScreenBlendMode { Normal, Add, Subtract, Multiply, Screen, Overlay, Darken, Lighten, Difference };

/// Blends a texture, stretched over the whole picture, into it. Without a texture the picture stays as it is.
class ScreenBlend final : public ShaderEffect {
public:
    ScreenBlend() : ShaderEffect("Hidden/ScreenBlend") {}

    ScreenBlendMode mode = ScreenBlendMode::Normal;
    Handle<Texture> texture;
    float amount = 1;  ///< From 0 to 1; the texture's alpha scales it.

private:
    void Configure(Material& material) const override;
};

}  // namespace Engine
