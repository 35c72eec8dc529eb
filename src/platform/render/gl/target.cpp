/*
 * Makes offscreen render targets and moves their pixels to textures, memory, other targets and the
 * window. A target always has a single-sampled framebuffer around its colour texture; with
 * multisampling, drawing goes to a second framebuffer, and its colour is resolved into the first
 * when somebody asks for it. Bind marks the resolved copy as outdated, so drawing has to begin
 * with Bind. Copies leave other framebuffers bound than they found.
 */
#include <algorithm>

#include <GLES3/gl3.h>

#include "platform/diagnostics/error.h"
#include "platform/render/gl/gpu.h"

namespace Engine::Gpu {

namespace {

/// Clears and copies obey the write masks and the clip rectangle that the last draw left behind.
void AllowAllWrites() {
    // This rests on a default RenderState having colour and depth writes on. The null clip
    // switches the scissor test off.
    SetState({}, nullptr);
}

void CheckComplete(int width, int height) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the device cannot make a render target of {} x {}", width, height);
    }
}

void BindForCopy(GLuint from, GLuint to) {
    AllowAllWrites();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
}

}  // namespace

// Drawing goes to these renderbuffers, which shaders cannot sample. `resolved` tells whether the
// colour texture already holds what was last drawn here.
struct Target::Multisampling {
    Name framebuffer{Name::Kind::Framebuffer};
    Name color{Name::Kind::Renderbuffer};
    Name depth{Name::Kind::Renderbuffer};
    bool resolved = false;
};

Target::Target(int width, int height, PixelFormat format, bool hasDepth, int samples) : width_(width), height_(height) {
    // Null pixels reserve the storage only, so the contents are undefined until the first clear or
    // draw.
    color_.Upload(0, width, height, format, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
    // With multisampling, depth lives in a renderbuffer beside the multisampled colour, and depth_
    // stays null.
    if (hasDepth && samples <= 1) {
        depth_ = std::make_unique<Texture>();
        depth_->ReserveDepth(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_->Id(), 0);
    }
    CheckComplete(width, height);
    if (samples > 1) AddMultisampling(format, hasDepth, samples);
}

// Defined here because the unique_ptr needs the complete Multisampling type to delete it.
Target::~Target() = default;

void Target::AddMultisampling(PixelFormat format, bool hasDepth, int samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const auto attach = [&](GLuint buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Asking for 8 samples where the device offers 4 gives 4. Colour and depth use the same
        // count, as a complete framebuffer requires.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), storage, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    multisampling_ = std::make_unique<Multisampling>();
    glBindFramebuffer(GL_FRAMEBUFFER, multisampling_->framebuffer);
    attach(multisampling_->color, format == PixelFormat::Rgb24 ? GL_RGB8 : GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (hasDepth) attach(multisampling_->depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    CheckComplete(width_, height_);
}

unsigned Target::DrawnFramebuffer() const {
    return multisampling_ ? multisampling_->framebuffer : framebuffer_;
}

void Target::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, DrawnFramebuffer());
    glViewport(0, 0, width_, height_);
    // Drawing is expected to follow, so the next Resolve must copy again.
    if (multisampling_) multisampling_->resolved = false;
}

void Target::ClearColor(const Rgba& color) {
    Bind();
    AllowAllWrites();
    glClearColor(color[0], color[1], color[2], color[3]);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Target::ClearDepthAndStencil() {
    Bind();
    AllowAllWrites();
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Target::Resolve() {
    if (!multisampling_ || multisampling_->resolved) return;
    BindForCopy(multisampling_->framebuffer, framebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    multisampling_->resolved = true;
}

// Resolving changes the bound framebuffers, so take the texture before binding the target that is
// to be drawn with it.
Texture& Target::Color() {
    Resolve();
    return color_;
}

void Target::Read(std::uint8_t* pixels) {
    Resolve();
    // Resolve may return early without binding anything, so the framebuffer to read is bound here.
    // The caller provides width * height * 4 bytes, and the bottom row comes first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Both targets must have the same size and depth format. This one must be without multisampling,
// since only then does framebuffer_ carry depth. The stencil is not copied.
void Target::CopyDepthFrom(Target& source) {
    BindForCopy(source.DrawnFramebuffer(), framebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void Target::CopyToWindow(int width, int height) {
    // A multisampled framebuffer cannot be scaled while it is copied, so the samples are resolved
    // before the stretch to the window's size.
    Resolve();
    BindForCopy(framebuffer_, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace Engine::Gpu
