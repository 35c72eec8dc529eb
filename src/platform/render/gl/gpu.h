#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/pixel_format.h"
#include "platform/render/render_state.h"

/// Owners of OpenGL ES 3 objects, for the renderer's own use. Making the first of them makes the context.
namespace Engine::Gpu {

using Rgba = std::array<float, 4>;

/// Owns the name of one GL object.
class Name {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit Name(Kind kind);
    ~Name();
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator unsigned() const { return name_; }

private:
    Kind kind_;
    unsigned name_ = 0;
};

class Texture {
public:
    /// Rows run from the bottom up, without padding. Null `pixels` only reserves the memory.
    void Upload(int level, int width, int height, PixelFormat format, const std::uint8_t* pixels);
    /// One row of four float texels for each matrix, for `texelFetch`.
    void UploadMatrices(const float* columns, int count);
    void ReserveDepth(int width, int height);
    void GenerateMips();
    void SetSampling(FilterMode filter, WrapMode wrap, bool hasMips);
    void Bind(int unit) const;

    unsigned Id() const { return name_; }

private:
    void BindForEditing() const;

    Name name_{Name::Kind::Texture};
    std::optional<std::tuple<FilterMode, WrapMode, bool>> sampling_;
};

/// Something to draw into: colour, optionally with depth and stencil, optionally multisampled.
class Target {
public:
    /// Its content is undefined until it is cleared. Throws if the device cannot make it.
    Target(int width, int height, PixelFormat format, bool hasDepth, int samples);
    ~Target();

    /// Directs draws and clears here.
    void Bind();
    void ClearColor(const Rgba& color);
    void ClearDepthAndStencil();

    Texture& Color();
    /// Null without a depth buffer, and when multisampled.
    Texture* Depth() { return depth_.get(); }
    /// `pixels` receives RGBA rows from the bottom up.
    void Read(std::uint8_t* pixels);
    /// Both have a depth buffer and the same size.
    void CopyDepthFrom(Target& source);
    /// Stretches the colour over the window.
    void CopyToWindow(int width, int height);

private:
    struct Multisampling;

    void AddMultisampling(PixelFormat format, bool hasDepth, int samples);
    unsigned DrawnFramebuffer() const;
    void Resolve();

    int width_;
    int height_;
    Texture color_;
    std::unique_ptr<Texture> depth_;
    Name framebuffer_{Name::Kind::Framebuffer};
    std::unique_ptr<Multisampling> multisampling_;
};

/// Numbered as the shaders' prelude declares them.
enum class Attribute { Position, Normal, Color, Uv, Uv2, BoneIndices, BoneWeights };

struct VertexStream {
    enum class Type { Float, UnitByte, Int };

    Attribute attribute;
    int components;
    Type type;
    std::size_t offset;
    std::size_t stride;
};

/// Indexed triangles. The caller sees to it that every index names a vertex.
class Geometry {
public:
    void Upload(std::span<const std::byte> vertices, std::span<const VertexStream> streams,
                std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    Name array_{Name::Kind::VertexArray};
    Name vertices_{Name::Kind::Buffer};
    Name indices_{Name::Kind::Buffer};
    unsigned presentAttributes_ = 0;
    bool refilled_ = false;
};

struct Uniform {
    enum class Type { Float, Vector2, Vector3, Vector4, Matrix, Sampler };

    std::string name;
    Type type;
    int location;
    int textureUnit;

    /// Sets the value in the program in use, from as many floats as the type holds. Not for samplers.
    void Set(const float* values) const;
};

class Program {
public:
    /// Throws the compiler's message.
    Program(const std::string& vertexCode, const std::string& fragmentCode);

    void Use() const;
    std::span<const Uniform> Uniforms() const { return uniforms_; }

private:
    void Attach(unsigned stage, const std::string& code);
    void ListUniforms();

    Name name_{Name::Kind::Program};
    std::vector<Uniform> uniforms_;
};

/// Stands in for the swap of a window: without it, the work of frames that nobody reads would pile up.
void FinishFrame();

/// `clip` may be null.
void SetState(const RenderState& state, const PixelRect* clip);

}  // namespace Engine::Gpu
