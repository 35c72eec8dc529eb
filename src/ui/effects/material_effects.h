#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace Engine {
class Graphic;
class Image;
class Material;
class Shader;
class Texture;
}  // namespace Engine

namespace Velk {

/// Owns the material that an effect has made for the graphic on its object.
class OwnedMaterial final : public Engine::Component {
public:
    /// Frees the material that the graphic was given before. Null puts the default back.
    static void Give(Engine::Graphic& graphic, Engine::Material* material);

    /// Null once the graphic has been given a material from elsewhere.
    Engine::Material* MaterialInUse() const;
    /// For a clone, whose look must not end when the original frees its material.
    void TakeCopyOf(const Engine::Material* material);

private:
    void OnDestroy() override;

    Engine::Handle<Engine::Material> material_;
};

struct ImageExtension {
    /// Tells the image's material, as "_UvRect", where the sprite lies in its texture. Needs both.
    static void SetUVRect(Engine::Image& image);
};

/// On its first frame, gives the image on its object a material of `shaderEffect`, filled from its fields.
class ImageMaterialEffect : public Engine::Component {
public:
    void Start() override;

    Engine::Handle<Engine::Shader> shaderEffect;

protected:
    Engine::Handle<Engine::Material> material_;

private:
    virtual void Fill(Engine::Material& material) const = 0;
};

/// Shows its image through a mask texture.
class UIImageMaskEffect : public ImageMaterialEffect {
public:
    Engine::Handle<Engine::Texture> maskTex;

protected:
    void Fill(Engine::Material& material) const override;
};

/// Shows its image through the mask texture in one colour, `color`.
class UIImageSilhouetteEffect : public UIImageMaskEffect {
public:
    Engine::Color color = Engine::Color::white;

protected:
    void Fill(Engine::Material& material) const override;
};

/// Runs through a sheet of masks for `eatTime` seconds after it is enabled.
class UIImageSequenceMask final : public UIImageSilhouetteEffect {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    float width = 1, heigh = 1;
    float eatTime = 1, eatSpeed = 5;

private:
    void Fill(Engine::Material& material) const override;

    float startTime_ = 0;
};

/// A flowing light.
class UILiuGuang final : public ImageMaterialEffect {
public:
    Engine::Handle<Engine::Texture> flowLightTex;
    float power = 1, speedX = 1, speedY = 0;

private:
    void Fill(Engine::Material& material) const override;
};

}  // namespace Velk
