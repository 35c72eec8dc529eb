#pragma once

#include <memory>

#include "platform/binding/callback.h"

namespace Engine {

class FontFace;
class GlyphAtlas;
class Texture2D;

/// A font asset, whose texture fills with glyphs as texts use them. A text whose glyphs could never all fit in it, such
/// as thousands of distinct characters drawn large, is drawn without them, and leaves the room to the other texts.
/// Texts that went without glyphs because others held the room get theirs once a large text of the font is hidden or
/// destroyed.
class Font : public Object {
public:
    /// The built-in font, with Latin and Chinese glyphs. Null, after one logged error, when its file is missing.
    static Font* Default();
    /// Raised when a font's texture has grown or was started afresh, which voids all earlier texture coordinates.
    static CallbackList<Font&>& TextureRebuilt();
    /// Raised as a font is destroyed, while handles to it still lead to it: what was drawn with it is void.
    static CallbackList<Font&>& Destroying();

    explicit Font(std::unique_ptr<FontFace> face);
    ~Font() override;

    /// The size that the font is meant for. Texts draw it at any size.
    int NominalSize() const { return 12; }
    /// With every glyph generated so far.
    Texture2D& GetTexture();

    // For the text generator.

    FontFace& Face() { return *face_; }
    GlyphAtlas& Atlas() { return *atlas_; }
    /// Empties a full atlas, but only once in a frame, so that texts that cannot all fit do not evict each other for
    /// ever. Returns whether it did.
    bool MakeRoom();
    /// Raises TextureRebuilt if the atlas was rebuilt since the last call.
    void AnnounceRebuild();
    /// For a text that was drawn without some of its glyphs, as the atlas was full and had been emptied this frame.
    void NoteShortage() { short_ = true; }
    /// For a text of many glyphs that is no longer shown. Glyphs stay in the atlas until it is emptied, so while texts
    /// go without theirs it is emptied and every text refilled, and those still shown share the room again.
    void ReleaseRoom();

private:
    void OnDestroy() override;
    void Raise(CallbackList<Font&>& listeners);

    std::unique_ptr<FontFace> face_;
    std::unique_ptr<GlyphAtlas> atlas_;
    Handle<Texture2D> texture_;
    int announcedGeneration_;
    int lastClearedFrame_ = -1;
    bool short_ = false;
};

}  // namespace Engine
