#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/object/handle.h"

namespace Engine {
class Camera;
class Material;
class RenderTexture;
class Shader;
class Texture;
}  // namespace Engine

namespace Velk {

/// Lays the fog over a camera's picture.
class FOWRenderer {
public:
    /// The mask is drawn unblurred without a `blurShader`, a positive `blurOffset` and at least one pass.
    FOWRenderer(Engine::Shader& effectShader, Engine::Shader* blurShader, Engine::Vector3 centre, float xSize,
                float zSize, Engine::Color fogColor, float blurOffset, int blurInteration);

    /// 0 shows the previous visibility, 1 and above the current one.
    void SetFogFade(float fade);
    /// Without a `fogTexture` everything is unexplored.
    void RenderFogOfWar(const Engine::Camera& camera, Engine::Texture* fogTexture, Engine::RenderTexture& source,
                        Engine::RenderTexture& destination);

    /// Destroys the materials.
    void Release();

private:
    /// The result is a temporary, for the caller to release.
    Engine::RenderTexture& Blur(Engine::Texture& mask) const;

    Engine::Handle<Engine::Material> effectMaterial_, blurMaterial_;
    int blurInteration_;
};

}  // namespace Velk
