#pragma once

#include "platform/render/engine_uniforms.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/property_block.h"

namespace Engine {

class Shader;
struct ShaderSource;

/// Where the uniforms of one draw come from.
struct UniformSources {
    const EngineUniforms& engine;
    const PropertyBlock& material;
    const Shader& shader;
    Texture* mainTexture;   ///< Takes the place of the material's, unless null.
    const Texture* target;  ///< Never sampled, since that is undefined.
};

/// A compiled shader that knows the source of each of its uniforms.
class ShaderProgram {
public:
    /// Raises the compiler's message.
    explicit ShaderProgram(const ShaderSource& source);

    /// Makes it the program in use, with all uniforms set and all textures bound.
    void Use(const UniformSources& sources) const;

private:
    struct EngineBinding {
        const Gpu::Uniform* uniform;
        std::size_t offset;
    };
    struct PropertyBinding {
        const Gpu::Uniform* uniform;
        PropertyId id;
    };

    Gpu::Program program_;
    std::vector<EngineBinding> engineBindings_;
    std::vector<PropertyBinding> propertyBindings_;
    PropertyId mainTextureId_{"_MainTex"};
};

}  // namespace Engine
