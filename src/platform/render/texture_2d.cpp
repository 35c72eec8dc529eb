/*
 * Keeps a texture's pixels as one bitmap per mip level and sends them to the GPU only when a draw
 * asks for them. Changes go through the non-const Pixels, which first copies a bitmap that other
 * textures share; Apply then marks an upload as due, and the next OnGpu carries it out. `levels_`
 * holds the first level alone or the full chain, and is empty only once an unreadable texture has
 * been uploaded.
 */
#include "platform/render/texture_2d.h"

#include <algorithm>
#include <bit>

#include "platform/render/gl/gpu.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/runtime/local.h"

namespace Engine {

namespace {

struct WhiteTexture {
    Handle<Texture2D> texture;
};

// For size 4, Repeat takes -1 to 3; Mirror, with a period of 8, takes 4 to 3 and -1 to 0.
int Wrapped(std::int64_t index, int size, WrapMode mode) {
    if (mode == WrapMode::Clamp) return static_cast<int>(std::clamp<std::int64_t>(index, 0, size - 1));
    const int period = mode == WrapMode::Mirror ? size * 2 : size;
    // `%` keeps the sign of the index, so the period is added to bring negative results into
    // range.
    const int phase = static_cast<int>((index % period + period) % period);
    return phase < size ? phase : period - 1 - phase;
}

}  // namespace

Texture2D::Texture2D(int width, int height, PixelFormat format, bool hasMips)
    : Texture2D(Bitmap(width, height, format), hasMips) {}

Texture2D::Texture2D(Bitmap pixels, bool hasMips) : hasMips_(hasMips) {
    Replace(std::move(pixels));
}

Texture2D::Texture2D(const Texture2D& source, bool hasMips)
    : width_(source.width_), height_(source.height_), format_(source.format_), hasMips_(hasMips) {
    // Called only to raise for an unreadable source, whose `levels_` may be empty, which would
    // make front() undefined.
    source.Pixels();
    levels_.push_back(source.levels_.front());
}

// Defined here because the header only declares Gpu::Texture, and unique_ptr needs the whole type
// to delete it.
Texture2D::~Texture2D() = default;

Texture2D& Texture2D::White() {
    Handle<Texture2D>& white = Local<WhiteTexture>().texture;
    if (!white) {
        white = Create<Texture2D>(1, 1);
        white->SetName("White");
        // Needs no Apply, since a new texture starts with its upload due.
        white->SetPixel(0, 0, Color::white);
    }
    return *white;
}

// Counts down to a single pixel by the longer side: 256 x 64 has 9 levels.
int Texture2D::MipCount() const {
    return hasMips_ ? std::bit_width(static_cast<unsigned>(std::max(width_, height_))) : 1;
}

const Bitmap& Texture2D::Pixels() const {
    if (!readable_) throw Error("the texture \"{}\" is not readable", Name());
    return *levels_.front();
}

const Bitmap& Texture2D::Level(int mip) {
    // as_const picks the const overload. The other one calls Level and would recurse without end.
    std::as_const(*this).Pixels();
    if (mip < 0 || mip >= MipCount()) throw Error("the texture \"{}\" has no mip level {}", Name(), mip);
    if (mip > 0) ComputeMips();
    return *levels_[mip];
}

Bitmap& Texture2D::Pixels(int mip) {
    Level(mip);
    std::shared_ptr<Bitmap>& level = levels_[mip];
    // Other owners keep the old bitmap, and this texture goes on with a copy of its own.
    if (level.use_count() > 1) level = std::make_shared<Bitmap>(*level);
    return *level;
}

void Texture2D::ComputeMips() {
    levels_.reserve(MipCount());
    while (std::ssize(levels_) < MipCount()) levels_.push_back(std::make_shared<Bitmap>(levels_.back()->Halved()));
}

Color Texture2D::GetPixel(int x, int y) const {
    return ToColor(Pixels().Get(Wrapped(x, width_, wrapMode), Wrapped(y, height_, wrapMode)));
}

// Taking off 0.5 puts texel centres at whole numbers. With a width of 4, u = 0.5 gives x = 1.5, an
// even mix of texels 1 and 2. Coordinates that are not finite read as 0.
Color Texture2D::GetPixelBilinear(float u, float v) const {
    const float x = std::isfinite(u * width_) ? u * width_ - 0.5f : 0;
    const float y = std::isfinite(v * height_) ? v * height_ - 0.5f : 0;
    const auto texel = [&](std::int64_t right, std::int64_t up) {
        return GetPixel(Wrapped(Math::FloorToInt(x) + right, width_, wrapMode),
                        Wrapped(Math::FloorToInt(y) + up, height_, wrapMode));
    };
    const float across = x - std::floor(x);
    return Lerp(Lerp(texel(0, 0), texel(1, 0), across), Lerp(texel(0, 1), texel(1, 1), across), y - std::floor(y));
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (Bitmap& pixels = Pixels(); pixels.Contains(x, y)) pixels.Set(x, y, ToColor32(color));
}

std::vector<Color> Texture2D::GetPixels(int mip) {
    const Bitmap& level = Level(mip);
    std::vector<Color> colors;
    for (int y = 0; y < level.Height(); ++y) {
        for (int x = 0; x < level.Width(); ++x) colors.push_back(ToColor(level.Get(x, y)));
    }
    return colors;
}

void Texture2D::SetPixels(const std::vector<Color>& colors, int mip) {
    Bitmap& level = Pixels(mip);
    const int count = level.Width() * level.Height();
    if (std::ssize(colors) != count) throw Error("{} colours are needed, not {}", count, colors.size());
    for (int i = 0; i < count; ++i) level.Set(i % level.Width(), i / level.Width(), ToColor32(colors[i]));
}

// Walks the pixels of this texture, not of `area`, so the work is bounded by its size. With x = 10
// and area.x = 5, column 12 reads source column 7. A negative index means there is no source
// pixel; a negative area.x can give one below -1.
void Texture2D::ReadPixels(const PixelRect& area, int x, int y) {
    Bitmap& pixels = Pixels();
    const Bitmap source = Graphics::DrawTarget().Read();
    const auto sourceIndex = [](std::int64_t step, int start, int length, int limit) {
        return step >= 0 && step < length && step + start < limit ? static_cast<int>(step + start) : -1;
    };
    for (int row = 0; row < height_; ++row) {
        const int sourceRow = sourceIndex(std::int64_t{row} - y, area.y, area.height, source.Height());
        for (int column = 0; column < width_ && sourceRow >= 0; ++column) {
            const int sourceColumn = sourceIndex(std::int64_t{column} - x, area.x, area.width, source.Width());
            if (sourceColumn >= 0) pixels.Set(column, row, source.Get(sourceColumn, sourceRow));
        }
    }
}

void Texture2D::Apply(bool updateMips, bool makeUnreadable) {
    std::as_const(*this).Pixels();
    // The higher levels were made from the old pixels. Without them, the upload lets the GPU
    // generate new ones.
    if (updateMips) levels_.erase(levels_.begin() + 1, levels_.end());
    uploadDue_ = true;
    readable_ = !makeUnreadable;
}

void Texture2D::Replace(Bitmap pixels) {
    // Size and format are read before the bitmap is moved away below.
    width_ = pixels.Width();
    height_ = pixels.Height();
    format_ = pixels.Format();
    levels_.clear();
    levels_.push_back(std::make_shared<Bitmap>(std::move(pixels)));
    readable_ = uploadDue_ = true;
}

Object& Texture2D::Clone() {
    Texture2D& copy = Create<Texture2D>(*this, hasMips_);
    copy.SetName(Name());
    // The constructor shares only the first level; this takes over the higher ones too, which may
    // have been set by hand.
    copy.levels_ = levels_;
    copy.wrapMode = wrapMode;
    copy.filterMode = filterMode;
    return copy;
}

Gpu::Texture& Texture2D::OnGpu() {
    if (uploadDue_) Upload();
    // Set on every call, since the two modes are public fields that can change without Apply.
    gpu_->SetSampling(filterMode, wrapMode, hasMips_);
    return *gpu_;
}

void Texture2D::Upload() {
    if (!gpu_) gpu_ = std::make_unique<Gpu::Texture>();
    for (int mip = 0; const std::shared_ptr<Bitmap>& level : levels_) {
        gpu_->Upload(mip++, level->Width(), level->Height(), format_, level->Bytes().data());
    }
    if (std::ssize(levels_) < MipCount()) gpu_->GenerateMips();
    // No upload can find the levels empty: Apply raises from now on, and Replace brings new
    // pixels.
    if (!readable_) levels_.clear();
    uploadDue_ = false;
}

}  // namespace Engine
