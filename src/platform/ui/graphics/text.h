#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/fonts/text_generator.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout.h"

namespace Engine {

/// Shows UTF-8 text, with the markup `<b>`, `<i>`, `<color=...>`, their closing tags, and
/// `<quad size=... width=... />` for room kept for an image. Its mesh has four vertices for each character, and
/// triangles for those with ink; of the glyphs that take no room, such as combining marks, and of lines that lie over
/// each other, at most 32 at one place have ink. A text is filled again, without any notice, whenever the texture of
/// its font is rebuilt.
class Text : public Graphic, public LayoutSource {
public:
    /// Has every text in the scene that uses the font filled again.
    static void RefreshAllUsing(Font& font);
    /// Has every text in the scene that uses the font, which is being destroyed, drawn anew with the default.
    static void ForgetAllUsing(Font& font);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }
    /// The default font while no other is set.
    Font* GetFont() const;
    void SetFont(Font* font);
    int FontSize() const { return style_.fontSize; }
    void SetFontSize(int size) { Change(style_.fontSize, size); }
    FontStyle GetFontStyle() const { return style_.fontStyle; }
    void SetFontStyle(FontStyle style) { Change(style_.fontStyle, style); }
    Alignment GetAlignment() const { return style_.alignment; }
    void SetAlignment(Alignment alignment) { Change(style_.alignment, alignment); }
    bool AlignByGeometry() const { return style_.alignByGeometry; }
    void SetAlignByGeometry(bool byGeometry) { Change(style_.alignByGeometry, byGeometry); }
    bool RichText() const { return style_.richText; }
    void SetRichText(bool richText) { Change(style_.richText, richText); }
    HorizontalOverflow GetHorizontalOverflow() const { return style_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow mode) { Change(style_.horizontalOverflow, mode); }
    VerticalOverflow GetVerticalOverflow() const { return style_.verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow mode) { Change(style_.verticalOverflow, mode); }
    float LineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing) { Change(style_.lineSpacing, spacing); }

    /// The scale factor of the canvas: what generated positions are divided by.
    float PixelsPerUnit() const;
    /// The settings with which this text would be laid out in a box of that size.
    TextSettings GenerationSettings(Vector2 extents) const;

    /// In the text's own units; the height is for the present width. A text measured again with nothing changed is
    /// not laid out again, however often layouts and scripts ask.
    float PreferredSize(int axis) const override;
    Texture* MainTexture() const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void FillMesh(UiMesh& mesh) override { FillMeshWith(mesh, text_); }
    /// The standard fill of an empty mesh, for any text; nothing is dirtied. Gives what was generated, in pixels.
    GeneratedText FillMeshWith(UiMesh& mesh, std::string_view text) const;
    /// The text that PreferredSize measures, for a class that lays out another text than its own.
    virtual std::string_view MeasuredText() const { return text_; }

private:
    template <class Setting>
    void Change(Setting& setting, Setting value) {
        if (Assign(setting, std::move(value))) SetAllDirty();
    }

    /// What was last measured, and the sizes found for it along each axis. The handle tells a font that has since
    /// been destroyed from a new one at the same address.
    struct Measured {
        std::string text;
        TextSettings settings;
        Handle<Font> font;
        std::array<std::optional<float>, 2> sizes;
    };

    std::string text_;
    Handle<Font> font_;
    /// The font of the last fill when the text was large, in whose atlas its many glyphs stay.
    mutable Handle<Font> largeIn_;
    TextSettings style_;
    mutable Measured measured_;
};

}  // namespace Engine
