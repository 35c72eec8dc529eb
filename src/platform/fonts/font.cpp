/*
 * Keeps a font's glyph atlas and its texture in step, and tells listeners when the texture
 * coordinates they hold become void. The atlas collects the glyphs; GetTexture copies them out
 * only after a change, and AnnounceRebuild compares atlas generations to decide whether to raise
 * the event.
 */
#include "platform/fonts/font.h"

#include <algorithm>

#include "platform/diagnostics/debug.h"
#include "platform/fonts/glyph_atlas.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"

namespace Engine {

namespace {

struct Fonts {
    Handle<Font> builtIn;
    bool builtInIsMissing = false;
    CallbackList<Font&> textureRebuilt;
    CallbackList<Font&> destroying;
};

}  // namespace

Font* Font::Default() {
    Fonts& fonts = Local<Fonts>();
    if (!fonts.builtIn && !fonts.builtInIsMissing) {
        // A failed load is remembered, so later calls return null without trying the file again.
        fonts.builtInIsMissing = !Guard([&] {
            fonts.builtIn = Create<Font>(FontFace::FromFile(kDefaultFontFile));
            fonts.builtIn->SetName("Default");
        });
    }
    return fonts.builtIn.Get();
}

CallbackList<Font&>& Font::TextureRebuilt() {
    return Local<Fonts>().textureRebuilt;
}

CallbackList<Font&>& Font::Destroying() {
    return Local<Fonts>().destroying;
}

Font::Font(std::unique_ptr<FontFace> face)
    : face_(std::move(face)),
      atlas_(std::make_unique<GlyphAtlas>(*face_)),
      announcedGeneration_(atlas_->Generation()) {}

Font::~Font() = default;

Texture2D& Font::GetTexture() {
    // TakeChanged stands first so that it runs on every call, the one that creates the texture
    // included.
    if (!atlas_->TakeChanged() && texture_) return *texture_;
    if (!texture_) {
        texture_ = Create<Texture2D>(1, 1);
        texture_->wrapMode = WrapMode::Clamp;
    }
    Bitmap pixels(atlas_->Side(), atlas_->Side(), PixelFormat::Alpha8);
    std::ranges::copy(atlas_->Pixels(), pixels.Bytes().begin());
    texture_->Replace(std::move(pixels));
    return *texture_;
}

bool Font::MakeRoom() {
    // Starting from -1, the first call in frame 0 clears the atlas; a second in that frame finds 0
    // and returns false.
    if (std::exchange(lastClearedFrame_, Time::FrameCount()) == Time::FrameCount()) return false;
    atlas_->Clear();
    short_ = false;
    return true;
}

// Not only once a frame, as MakeRoom: texts are hidden by scripts, not by the refills that a full atlas sets going.
void Font::ReleaseRoom() {
    if (!std::exchange(short_, false)) return;
    atlas_->Clear();
    AnnounceRebuild();
}

void Font::AnnounceRebuild() {
    // The new generation is stored before the listeners run, so a nested call returns at once
    // unless the atlas was rebuilt again.
    if (std::exchange(announcedGeneration_, atlas_->Generation()) == atlas_->Generation()) return;
    Raise(TextureRebuilt());
}

void Font::OnDestroy() {
    Raise(Destroying());
    Destroy(texture_.Get());
}

void Font::Raise(CallbackList<Font&>& listeners) {
    // Each listener has its own Guard, so one that fails does not keep the rest from being called.
    for (const auto snapshot = listeners.Snapshot(); const auto& listener : *snapshot) {
        Guard([&] { listener(*this); });
    }
}

}  // namespace Engine
