/*
 * Creates and deletes GL objects, fills textures and vertex arrays, and sets the state that draws
 * depend on. A Name owns one GL object from its constructor to its destructor. Texture edits go
 * through one reserved unit, while Geometry records buffers and attribute layout in a vertex array
 * at upload and relies on that record when drawing. SetState writes blending, stencil, culling,
 * depth, write masks and clipping anew on each call, so that a draw does not depend on what the
 * last one set.
 */
#include <algorithm>

#include <GLES3/gl3.h>

#include "platform/render/gl/gpu.h"
#include "platform/runtime/local.h"
#include "platform/window/window.h"

namespace Engine::Gpu {

namespace {

// The last unit that every device has. Editing there leaves the textures of a draw in preparation bound.
constexpr int kEditingUnit = 31;

// Indexed by attribute location. Draw feeds entry i to the shader as a constant when the uploaded
// vertices have no stream for location i.
constexpr std::array<Rgba, 7> kAbsentAttributes{
    {{0, 0, 0, 1}, {0, 0, -1, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};

// A mipmapping filter on a texture without its mip levels makes the texture incomplete, and it
// would sample as black. So without mips even Trilinear falls back to GL_LINEAR.
GLint MinifyingFilter(FilterMode filter, bool hasMips) {
    if (filter == FilterMode::Point) return hasMips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!hasMips) return GL_LINEAR;
    return filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

void Enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlend(BlendMode mode) {
    Enable(GL_BLEND, mode != BlendMode::Off);
    // Alpha gathers coverage, so that a render texture can in turn be blended over something.
    switch (mode) {
        case BlendMode::Off: break;
        case BlendMode::Alpha:
            // Coverage of 0.5 drawn over 0.5 gives an alpha of 0.5 + 0.5 * (1 - 0.5) = 0.75, where
            // the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE); break;
        // The alpha factors are zero and one, so the destination keeps its alpha while its colour
        // is multiplied.
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

void SetStencil(const StencilState& stencil) {
    using enum StencilState::Action;
    // A default state switches the test off, and then neither the comparison nor the action below
    // has any effect. Otherwise pixels pass where stencil and reference agree in the bits of
    // readMask, and only a pixel that also passes the depth test changes the stencil.
    Enable(GL_STENCIL_TEST, stencil != StencilState{});
    glStencilFunc(GL_EQUAL, stencil.reference, stencil.readMask);
    const GLenum action = stencil.onPass == Increment ? GL_INCR : stencil.onPass == Decrement ? GL_DECR : GL_KEEP;
    glStencilOp(GL_KEEP, GL_KEEP, action);
}

}  // namespace

// GL calls need a current context, so the window opens its own before the first name is generated.
// The kind is kept because the destructor must pick the matching delete call.
Name::Name(Kind kind) : kind_(kind) {
    Local<Window>().OpenContext();
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
    }
}

Name::~Name() {
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Kind::Program: glDeleteProgram(name_); break;
    }
}

void Texture::Upload(int level, int width, int height, PixelFormat format, const std::uint8_t* pixels) {
    BindForEditing();
    const bool alphaOnly = format == PixelFormat::Alpha8;
    const GLint stored = alphaOnly ? GL_R8 : format == PixelFormat::Rgb24 ? GL_RGB8 : GL_RGBA8;
    const GLenum given = alphaOnly ? GL_RED : format == PixelFormat::Rgb24 ? GL_RGB : GL_RGBA;
    // Rows come without padding. An RGB row of 3 pixels is 9 bytes, but with GL's default
    // alignment of 4 each row would be read as 12. Null pixels only reserve the storage.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, level, stored, width, height, 0, given, GL_UNSIGNED_BYTE, pixels);
    // An alpha-only texture is stored in the red channel and reads back as (1, 1, 1, alpha). The
    // other formats set the swizzle too, since the same texture may have held alpha before.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alphaOnly ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alphaOnly ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alphaOnly ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alphaOnly ? GL_RED : GL_ALPHA);
}

// Each row of the texture is one matrix and each of its 4 texels one column, so column 3 of matrix
// 2 lies at texel (3, 2). The source must hold 16 * count floats. Point sampling keeps
// neighbouring matrices from mixing.
void Texture::UploadMatrices(const float* columns, int count) {
    SetSampling(FilterMode::Point, WrapMode::Clamp, false);
    // SetSampling returns without binding when nothing changes, so its binding cannot be relied on
    // here.
    BindForEditing();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 4, count, 0, GL_RGBA, GL_FLOAT, columns);
}

void Texture::ReserveDepth(int width, int height) {
    SetSampling(FilterMode::Point, WrapMode::Clamp, false);
    BindForEditing();
    // This storage is immutable: a second call on the same texture fails, so another size takes a
    // new Texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, width, height);
}

void Texture::GenerateMips() {
    BindForEditing();
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::SetSampling(FilterMode filter, WrapMode wrap, bool hasMips) {
    // Sampling parameters belong to the texture object, so remembering the last ones is enough to
    // skip repeated GL calls.
    if (sampling_ == std::tuple(filter, wrap, hasMips)) return;
    sampling_ = {filter, wrap, hasMips};
    BindForEditing();
    const GLint edge = wrap == WrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                       : wrap == WrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                  : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(filter, hasMips));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_);
}

void Texture::BindForEditing() const {
    Bind(kEditingUnit);
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const VertexStream> streams,
                      std::span<const std::uint32_t> indices) {
    // The first upload is taken to be the last. Once a second one comes, the buffers are declared
    // as changing often.
    const GLenum usage = refilled_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    refilled_ = true;
    // The vertex array must be bound first, as it records the index buffer binding and the
    // attribute pointers set below.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);

    // A former upload may have enabled streams that the new vertices lack, and these would go on
    // reading the buffer at stale offsets.
    for (GLuint location = 0; location < kAbsentAttributes.size(); ++location) glDisableVertexAttribArray(location);
    presentAttributes_ = 0;
    for (const VertexStream& stream : streams) {
        using enum VertexStream::Type;
        const auto location = static_cast<GLuint>(stream.attribute);
        const GLenum type = stream.type == UnitByte ? GL_UNSIGNED_BYTE : stream.type == Int ? GL_INT : GL_FLOAT;
        glEnableVertexAttribArray(location);
        // The pointer refers to the buffer now bound to GL_ARRAY_BUFFER. Bytes are normalized, so
        // 255 arrives as 1.0, while integers are converted by value, so 3 arrives as 3.0.
        glVertexAttribPointer(location, stream.components, type, stream.type == UnitByte, stream.stride,
                              reinterpret_cast<const void*>(stream.offset));
        presentAttributes_ |= 1u << location;
    }
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(array_);
    // These constants are state of the context and not of the vertex array, so they are set again
    // for each draw.
    for (GLuint location = 0; location < kAbsentAttributes.size(); ++location) {
        if (!(presentAttributes_ & 1u << location)) glVertexAttrib4fv(location, kAbsentAttributes[location].data());
    }
    // GL wants the start as a byte offset into the index buffer: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void FinishFrame() {
    glFinish();
}

void SetState(const RenderState& state, const PixelRect* clip) {
    SetBlend(state.blend);
    SetStencil(state.stencil);
    Enable(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    glFrontFace(state.flipWinding ? GL_CCW : GL_CW);
    // Switching the test off would switch writing off with it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
    Enable(GL_SCISSOR_TEST, clip != nullptr);
    // GL rejects a negative size and would keep the former rectangle. Clamped to 0, an empty clip
    // hides the whole draw.
    if (clip) glScissor(clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0));
}

}  // namespace Engine::Gpu
