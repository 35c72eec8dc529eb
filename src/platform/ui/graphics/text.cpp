#include "platform/ui/graphics/text.h"

#include "platform/fonts/font.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas/canvas.h"

namespace Engine {

namespace {

struct FontSubscription {
    FontSubscription() {
        Font::TextureRebuilt().Add(&Text::RefreshAllUsing);
        Font::Destroying().Add(&Text::ForgetAllUsing);
    }
};

/// A character without ink, such as a space, keeps the four vertices that stand for it, but has no triangles: every
/// frame draws them, and a long text of such characters would cost a great deal for nothing.
void AddCharacter(UiMesh& mesh, std::span<const BatchVertex, 4> quad) {
    if (quad[0].position.x != quad[2].position.x && quad[0].position.y != quad[2].position.y) return mesh.AddQuad(quad);
    for (const BatchVertex& corner : quad) mesh.AddVertex(corner);
}

}  // namespace

void Text::RefreshAllUsing(Font& font) {
    for (Text* text : Scene::Get().FindAll<Text>()) {
        if (text->GetFont() == &font) text->RefillMesh();
    }
}

void Text::ForgetAllUsing(Font& font) {
    for (Text* text : Scene::Get().FindAll<Text>()) {
        if (text->GetFont() == &font) text->SetAllDirty();
    }
}

Font* Text::GetFont() const {
    return font_ ? font_.Get() : Font::Default();
}

void Text::SetFont(Font* font) {
    if (std::exchange(font_, font).Identity() != font_.Identity()) SetAllDirty();
}

float Text::PixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1;
}

TextSettings Text::GenerationSettings(Vector2 extents) const {
    TextSettings settings = style_;
    settings.font = GetFont();
    settings.color = ToColor32(GetColor());
    settings.extents = extents;
    settings.pivot = GetRectTransform().Pivot();
    settings.scaleFactor = PixelsPerUnit();
    return settings;
}

float Text::PreferredSize(int axis) const {
    // As the generator lays it out: a line spacing that is no number would never equal the kept one.
    TextSettings settings = TextGenerator::Sanitized(GenerationSettings(GetRectTransform().LocalRect().Size()));
    settings.scaleFactor = 1;
    const std::string_view text = MeasuredText();
    if (measured_.settings != settings || measured_.font.Get() != settings.font || measured_.text != text)
        measured_ = {.text = std::string(text), .settings = settings, .font = settings.font, .sizes = {}};
    std::optional<float>& size = measured_.sizes.at(axis == 0 ? 0 : 1);
    if (!size) {
        size =
            axis == 0 ? TextGenerator::PreferredWidth(text, settings) : TextGenerator::PreferredHeight(text, settings);
    }
    return *size;
}

Texture* Text::MainTexture() const {
    Font* font = GetFont();
    return font ? &font->GetTexture() : nullptr;
}

void Text::OnEnable() {
    Local<FontSubscription>();
    Graphic::OnEnable();
}

// A large text may hold what other texts of its font went without.
void Text::OnDisable() {
    Graphic::OnDisable();
    if (Font* font = std::exchange(largeIn_, nullptr).Get()) font->ReleaseRoom();
}

GeneratedText Text::FillMeshWith(UiMesh& mesh, std::string_view text) const {
    const Rect rect = GetRectTransform().LocalRect();
    const TextSettings settings = GenerationSettings(rect.Size());
    GeneratedText generated = TextGenerator::Generate(text, settings);
    largeIn_ = generated.isLarge ? settings.font : nullptr;

    // Glyphs lie a whole number of pixels from this corner, so snapping it snaps them all.
    const Vector2 anchor = AnchorOf(settings.alignment);
    const Vector2 corner{anchor.x == 1 ? rect.Max().x : rect.x, anchor.y == 0 ? rect.y : rect.Max().y};
    const Vector3 offset = WithZ(PixelAdjustedPoint(corner) - corner);

    const std::span<const BatchVertex> vertices = generated.vertices;
    mesh.ReserveVertices(mesh.Vertices().size() + vertices.size());
    for (std::size_t first = 0; first + 4 < vertices.size(); first += 4)
        AddCharacter(mesh, vertices.subspan(first).first<4>());
    for (BatchVertex& vertex : mesh.Vertices()) vertex.position = vertex.position / settings.scaleFactor + offset;
    return generated;
}

}  // namespace Engine
