/*
 * Manages drawable textures whose GPU side is made at first use, and a pool of temporary ones.
 * Until AsTarget creates the target, flatColor_ stands for the whole content, so Clear and Read
 * work without it. GetTemporary lends a pool entry, ReleaseTemporary returns it, and
 * TrimTemporaries destroys those left idle.
 */
#include "platform/render/render_texture.h"

#include <algorithm>

#include "platform/render/gl/gpu.h"
#include "platform/runtime/local.h"

namespace Engine {

namespace {

constexpr int kMaxSamples = 16;
constexpr int kMaxIdleFrames = 15;

struct TemporaryPool {
    struct Entry {
        Handle<RenderTexture> texture;
        bool lent = false;
        int idleFrames = 0;
    };

    std::vector<Entry> entries;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, PixelFormat format, int samples)
    : width_(width), height_(height), depthBits_(depthBits), format_(format), samples_(samples) {
    CheckTextureSize(width, height);
    if (depthBits < 0 || depthBits > 32) throw Error("a render texture cannot have {} bits of depth", depthBits);
    if (samples < 1 || samples > kMaxSamples) throw Error("a render texture cannot have {} samples", samples);
    if (format != PixelFormat::Rgba32 && format != PixelFormat::Rgb24) {
        throw Error("a render texture's format must be Rgba32 or Rgb24");
    }
    wrapMode = WrapMode::Clamp;
}

RenderTexture::~RenderTexture() = default;

RenderTexture& RenderTexture::GetTemporary(int width, int height, int depthBits, PixelFormat format) {
    auto& entries = Local<TemporaryPool>().entries;
    auto entry = std::ranges::find_if(entries, [&](const TemporaryPool::Entry& candidate) {
        // A lent entry, or one whose texture is gone, counts as no match.
        const RenderTexture* idle = candidate.lent ? nullptr : candidate.texture.Get();
        return idle && idle->width_ == width && idle->height_ == height && idle->depthBits_ == depthBits &&
               idle->format_ == format;
    });
    // An insertion may move the entries, so the iterator it returns replaces the old one.
    if (entry == entries.end())
        entry = entries.insert(entry, {Create<RenderTexture>(width, height, depthBits, format)});
    entry->lent = true;
    entry->idleFrames = 0;
    // The last borrower may have changed these settings.
    entry->texture->wrapMode = WrapMode::Clamp;
    entry->texture->filterMode = FilterMode::Bilinear;
    return *entry->texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture& temporary) {
    for (TemporaryPool::Entry& entry : Local<TemporaryPool>().entries) {
        // The exchange ends the loan and tells whether there was one, so releasing the same
        // texture twice raises the error below.
        if (entry.texture == &temporary && std::exchange(entry.lent, false)) return;
    }
    throw Error("the render texture is not a temporary that is in use");
}

void RenderTexture::TrimTemporaries() {
    auto& entries = Local<TemporaryPool>().entries;
    for (TemporaryPool::Entry& entry : entries) {
        // With a limit of 15, the sixteenth call that finds the texture idle since its last loan
        // destroys it. The entries are erased afterwards, because this loop is still walking them.
        if (!entry.lent && ++entry.idleFrames > kMaxIdleFrames) DestroyImmediate(entry.texture.Get());
    }
    std::erase_if(entries, [](const TemporaryPool::Entry& entry) { return !entry.texture; });
}

void RenderTexture::Clear(Color color) {
    flatColor_ = color;
    if (gpu_) gpu_->ClearColor({color.r, color.g, color.b, color.a});
    ClearDepth();
}

void RenderTexture::ClearDepth() {
    if (gpu_) gpu_->ClearDepthAndStencil();
}

Bitmap RenderTexture::Read() {
    Bitmap pixels(width_, height_, PixelFormat::Rgba32);
    if (gpu_) {
        gpu_->Read(pixels.Bytes().data());
    } else {
        // Rgb24 has no alpha, so its colour reads as opaque.
        pixels.Fill(ToColor32(format_ == PixelFormat::Rgb24 ? flatColor_.WithAlpha(1) : flatColor_));
    }
    return pixels;
}

void RenderTexture::Release() {
    gpu_.reset();
    flatColor_ = Color::clear;
}

Gpu::Texture& RenderTexture::OnGpu() {
    Gpu::Texture& color = AsTarget().Color();
    // Set on each request, so a changed filterMode or wrapMode takes effect the next time the
    // texture is asked for.
    color.SetSampling(filterMode, wrapMode, false);
    return color;
}

Gpu::Target& RenderTexture::AsTarget() {
    if (!gpu_) {
        gpu_ = std::make_unique<Gpu::Target>(width_, height_, format_, depthBits_ > 0, samples_);
        // Brings the remembered colour into the new target and clears its depth and stencil. gpu_
        // must be set first, or Clear would only store the colour.
        Clear(flatColor_);
    }
    return *gpu_;
}

}  // namespace Engine
