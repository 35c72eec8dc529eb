/*
 * Binds a shader's uniforms once, when the program is built, and fills them at each use. The
 * constructor sorts the program's uniforms into those the engine supplies, matched by name and
 * type, and those that are looked up as properties. Use then reads the first kind straight out of
 * EngineUniforms by byte offset, and searches the material, the globals and the shader's initial
 * values for the second. Samplers left without a usable texture get a one-pixel one from a shared
 * cache, so each uniform is written every time and nothing lingers from an earlier draw.
 */
#include "platform/render/shader_program.h"

#include <algorithm>
#include <bit>

#include "platform/math/color.h"
#include "platform/render/shader.h"
#include "platform/runtime/local.h"

namespace Engine {

namespace {

using Type = Gpu::Uniform::Type;

// The type must agree with the member at the offset, since Use reads raw bytes there: a Sampler
// entry as a pointer to a Gpu::Texture, any other as floats.
struct EngineField {
    std::string_view name;
    Type type;
    std::size_t offset;
};

constexpr EngineField kEngineFields[] = {
    {"uModel", Type::Matrix, offsetof(EngineUniforms, model)},
    {"uView", Type::Matrix, offsetof(EngineUniforms, view)},
    {"uViewProjection", Type::Matrix, offsetof(EngineUniforms, viewProjection)},
    {"uCameraPosition", Type::Vector3, offsetof(EngineUniforms, cameraPosition)},
    {"uCameraPlanes", Type::Vector3, offsetof(EngineUniforms, cameraPlanes)},
    {"uCameraDepth", Type::Sampler, offsetof(EngineUniforms, cameraDepth)},
    {"uTargetSize", Type::Vector2, offsetof(EngineUniforms, targetSize)},
    {"uTime", Type::Float, offsetof(EngineUniforms, time)},
    {"uBoneCount", Type::Float, offsetof(EngineUniforms, boneCount)},
    {"uBones", Type::Sampler, offsetof(EngineUniforms, bones)},
    {"uShapesMask", Type::Float, offsetof(EngineUniforms, shapesMask)},
    {"uAmbientLight", Type::Vector3, offsetof(EngineUniforms, ambientLight)},
    {"uLightPlaces", Type::Matrix, offsetof(EngineUniforms, lightPlaces)},
    {"uLightColors", Type::Matrix, offsetof(EngineUniforms, lightColors)},
    {"uHasLightmap", Type::Float, offsetof(EngineUniforms, hasLightmap)},
    {"uLightmapTiling", Type::Vector4, offsetof(EngineUniforms, lightmapTiling)},
    {"uLightmap", Type::Sampler, offsetof(EngineUniforms, lightmap)},
    {"uFogColor", Type::Vector3, offsetof(EngineUniforms, fogColor)},
    {"uFog", Type::Vector4, offsetof(EngineUniforms, fog)},
};

/// One-pixel textures for samplers that have none.
class FlatTextures {
public:
    // The key is the colour before it is rounded to bytes, so two colours that round to the same
    // pixel still get a texture each.
    const Gpu::Texture& Of(Vector4 rgba) {
        for (const auto& [color, texture] : textures_) {
            if (color == rgba) return *texture;
        }
        const Color32 pixel = ToColor32({rgba.x, rgba.y, rgba.z, rgba.w});
        Gpu::Texture& texture = *textures_.emplace_back(rgba, std::make_unique<Gpu::Texture>()).second;
        texture.Upload(0, 1, 1, PixelFormat::Rgba32, std::array{pixel.r, pixel.g, pixel.b, pixel.a}.data());
        texture.SetSampling(FilterMode::Point, WrapMode::Repeat, false);
        return texture;
    }

private:
    // Held by pointer so that references handed out by Of stay valid when the vector grows.
    std::vector<std::pair<Vector4, std::unique_ptr<Gpu::Texture>>> textures_;
};

// A value of another type counts as absent, because std::get_if gives null for it: a material's
// Vector4 under a name sought as a Matrix4x4 lets the global one through. Null when no source has
// a T.
template <class T>
const T* FindValue(PropertyId id, const UniformSources& sources) {
    if (const T* own = std::get_if<T>(sources.material.Find(id))) return own;
    if (const T* global = std::get_if<T>(Shader::Globals().Find(id))) return global;
    return std::get_if<T>(sources.shader.InitialValue(id));
}

// A null value writes a value-initialized T.
template <class T>
void SetValue(const Gpu::Uniform& uniform, const T* value) {
    const auto floats = std::bit_cast<std::array<float, sizeof(T) / sizeof(float)>>(value ? *value : T{});
    uniform.Set(floats.data());
}

// A chosen texture goes before the properties. The render target is never returned, as a draw
// can't reliably sample the texture it writes to; it is replaced by the shader's initial colour,
// or by zero in all four channels if there is none.
const Gpu::Texture& TextureFor(PropertyId id, Texture* chosen, const UniformSources& sources) {
    if (const auto* set = chosen ? nullptr : FindValue<Handle<Texture>>(id, sources)) chosen = set->Get();
    if (chosen && chosen != sources.target) return chosen->OnGpu();
    const auto* standIn = std::get_if<Vector4>(sources.shader.InitialValue(id));
    return Local<FlatTextures>().Of(standIn ? *standIn : Vector4{});
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source) : program_(source.VertexCode(), source.FragmentCode()) {
    for (const Gpu::Uniform& uniform : program_.Uniforms()) {
        const auto field = std::ranges::find(kEngineFields, uniform.name, &EngineField::name);
        // The type has to match too: `uTime` declared as a float is the engine's, but as a vec4 it
        // becomes an ordinary property.
        if (field != std::end(kEngineFields) && field->type == uniform.type) {
            // Both lists keep pointers to the uniforms inside program_, so those must not move
            // while the bindings are in use.
            engineBindings_.push_back({&uniform, field->offset});
        } else {
            propertyBindings_.push_back({&uniform, uniform.name});
        }
    }
}

void ShaderProgram::Use(const UniformSources& sources) const {
    program_.Use();
    for (const auto& [uniform, offset] : engineBindings_) {
        const void* field = reinterpret_cast<const std::byte*>(&sources.engine) + offset;
        if (uniform->type == Type::Sampler) {
            // The field holds a pointer, hence the double indirection; null gives white, which
            // reads as 1 in each channel.
            const Gpu::Texture* texture = *static_cast<const Gpu::Texture* const*>(field);
            (texture ? *texture : Local<FlatTextures>().Of({1, 1, 1, 1})).Bind(uniform->textureUnit);
        } else {
            uniform->Set(static_cast<const float*>(field));
        }
    }
    for (const auto& [uniform, id] : propertyBindings_) {
        if (uniform->type == Type::Sampler) {
            TextureFor(id, id == mainTextureId_ ? sources.mainTexture : nullptr, sources).Bind(uniform->textureUnit);
        } else if (uniform->type == Type::Matrix) {
            SetValue(*uniform, FindValue<Matrix4x4>(id, sources));
        } else {
            // Floats and smaller vectors are looked up as Vector4 as well, so a property stored in
            // another type isn't found for them.
            SetValue(*uniform, FindValue<Vector4>(id, sources));
        }
    }
}

}  // namespace Engine
