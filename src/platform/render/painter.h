#pragma once

#include <string_view>

#include "platform/render/batch_source.h"
#include "platform/render/engine_uniforms.h"

namespace Engine {

class Mesh;
class RenderTexture;
class Shader;

/// Issues draw calls into one target. It lives for one pass, and touches the GPU only when something is drawn.
class Painter {
public:
    /// Positions are taken as clip space until `uniforms.viewProjection` is set.
    explicit Painter(RenderTexture& target);
    /// For positions in pixels from the bottom left of the target. Neither z nor the depth buffer hides anything.
    static Painter InPixels(RenderTexture& target);
    /// The same, for positions from 0 to 1.
    static Painter InUnitSquare(RenderTexture& target);

    void Draw(BatchBuffer& buffer, const Batch& batch, const Matrix4x4& localToWorld = {});
    /// A sub-mesh beyond the last is drawn as the last. A null material shows in the colour of errors.
    void Draw(Mesh& mesh, int subMesh, const Material* material, const Matrix4x4& localToWorld);

    RenderTexture& Target() const { return target_; }

    EngineUniforms uniforms;
    Shader* replacementShader = nullptr;
    bool useDepth = true;
    bool invertCulling = false;

private:
    static Painter Flat(RenderTexture& target, float width, float height);
    /// False when there is no program to draw with.
    bool Prepare(const Batch& batch, const Matrix4x4& localToWorld, std::string_view shaderOfNoMaterial);

    RenderTexture& target_;
};

}  // namespace Engine
