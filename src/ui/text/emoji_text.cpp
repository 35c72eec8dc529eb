/*
 * Draws emoji, link underlines and clicks for a rich text. SetVerticesDirty reads the quad tags
 * into emoji_, FillMesh takes each emoji's box from the generated vertices, and DrawEmoji sends
 * the current frames as one mesh to the child spriteGraphic_. Update switches the frames, and
 * OnPointerClick tests links and then the same boxes.
 */
#include "ui/text/emoji_text.h"

#include "platform/render/texture.h"
#include "platform/runtime/time.h"
#include "platform/text/strings.h"

using namespace Engine;

namespace {

// Names come from other players, and each part is looked for in the whole atlas.
constexpr size_t kMostParts = 32, kMostFrames = 256;

// The names "a#b" give each sprite whose name contains a or b, in atlas order, and twice if it
// contains both. The limit is checked after each entry, so the result can pass kMostFrames by a
// few.
std::vector<Handle<Sprite>> FramesNamed(std::string_view names, const EmojiSpriteAsset& atlas) {
    std::vector<std::string> parts = Strings::Split(names, '#');
    parts.resize(std::min(parts.size(), kMostParts));
    std::vector<Handle<Sprite>> frames;
    for (const auto& entry : atlas.listSpriteInfor) {
        for (const std::string& part : parts) {
            if (entry && entry->name.find(part) != std::string::npos) frames.push_back(entry->sprite);
        }
        if (frames.size() >= kMostFrames) break;
    }
    return frames;
}

}  // namespace

void UIGraphicTextSprites::Show(UiMesh mesh) {
    mesh_ = std::move(mesh);
    SetVerticesDirty();
}

// The whole mesh is drawn with the first sprite's texture, so the sprites of an asset need to
// share one.
Texture* UIGraphicTextSprites::MainTexture() const {
    if (!m_spriteAsset || m_spriteAsset->listSpriteInfor.empty()) return nullptr;
    const auto& first = m_spriteAsset->listSpriteInfor.front();
    return first && first->sprite ? first->sprite->GetTexture() : nullptr;
}

// Group 1 is the link's target, which ends at a space or a closing bracket; group 2 is the shown
// text, which may span lines.
const Pattern& UIGraphicText::LinkPattern() const {
    static const Pattern pattern(R"((?s)<a href=([^>\n\s]+)>(.*?)</a>)");
    return pattern;
}

void UIGraphicText::OnEnable() {
    if (!spriteGraphic_) spriteGraphic_ = GetComponentInChildren<UIGraphicTextSprites>();
    SetAlignByGeometry(true);
    Text::OnEnable();
}

void UIGraphicText::OnDisable() {
    Text::OnDisable();
    // With the flag off, DrawEmoji sends an empty mesh, which removes the emoji that the child
    // still shows.
    showsEmoji_ = false;
    DrawEmoji();
}

void UIGraphicText::SetVerticesDirty() {
    LinkedText::SetVerticesDirty();
    FindEmoji();
}

void UIGraphicText::FindEmoji() {
    static const Pattern tag(R"((?s)<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) des=(.+?) />)");
    emoji_.clear();
    if (!spriteGraphic_ || !spriteGraphic_->m_spriteAsset) return;
    const std::string_view text = OutputText();
    size_t countedBytes = 0, character = 0;
    for (const PatternMatch& match : tag.FindAll(text)) {
        // Matches are given in bytes but vertices go by character. Counting on from the previous
        // tag avoids rescanning the text from its start for each one.
        character += Velk::CharacterCount(text.substr(countedBytes, match.begin - countedBytes));
        countedBytes = match.begin;
        Emoji emoji{character, FramesNamed(match.groups[1], *spriteGraphic_->m_spriteAsset)};
        // A description of 0 leaves des unset, so the emoji takes no clicks.
        if (match.groups[4] != "0") emoji.des = match.groups[4];
        // DrawEmoji and Update index and divide by the number of frames, so an emoji without any
        // is not kept.
        if (!emoji.frames.empty()) emoji_.push_back(std::move(emoji));
    }
}

// The generator has reserved each emoji's box, with its numbers kept within reason.
void UIGraphicText::FillMesh(UiMesh& mesh) {
    LinkedText::FillMesh(mesh);
    const std::span<const BatchVertex> vertices = mesh.Vertices();
    for (Emoji& emoji : emoji_) {
        // Each character has 4 vertices, so an emoji after 2 characters starts at vertex 8. One
        // beyond the generated vertices gets no box and is neither drawn nor clickable.
        const size_t first = 4 * emoji.character;
        emoji.box.reset();
        if (first < vertices.size())
            emoji.box = Rect::FromCorners(XY(vertices[first + 3].position), XY(vertices[first + 1].position));
    }
    DrawEmoji();

    const float thickness = static_cast<float>(FontSize()) * 0.25f;
    const auto place = [=](const Rect& box) {
        // Widens the line by a fifth on the left and an eighth on the right: a box 40 wide at 100
        // gives a line from 92 to 145.
        return Rect{box.x - box.width / 5, box.y, box.width * (1 + 1.0f / 5 + 1.0f / 8), thickness};
    };
    if (IsNeedUnderLine) Underline(mesh, place, Ink::WholeGlyph);
}

void UIGraphicText::DrawEmoji() const {
    if (!spriteGraphic_) return;
    UiMesh mesh;
    for (const Emoji& emoji : emoji_) {
        const Sprite* sprite = emoji.frames[emoji.frame].Get();
        if (!showsEmoji_ || !emoji.box || !sprite) continue;
        const Vector4 uv = sprite->OuterUv();
        mesh.AddRect(*emoji.box, Rect::FromCorners({uv.x, uv.y}, {uv.z, uv.w}), ToColor32(Color::white));
    }
    spriteGraphic_->Show(std::move(mesh));
}

void UIGraphicText::Update() {
    // After being enabled, emoji stay hidden until the first Update.
    if (!std::exchange(showsEmoji_, true)) DrawEmoji();
    sinceSwitch_ += Time::DeltaTime();
    // Frames switch only in a text with two emoji or more.
    if (sinceSwitch_ < DynamicTagSwitchInterval || emoji_.size() < 2) return;
    sinceSwitch_ = 0;
    for (Emoji& emoji : emoji_) {
        if (emoji.box) emoji.frame = (emoji.frame + 1) % emoji.frames.size();
    }
    DrawEmoji();
}

void UIGraphicText::OnPointerClick(PointerEvent& event) {
    const auto point = LocalPoint(event);
    if (!point) return;
    if (const Link* link = LinkAt(*point)) return onClick_.function(onClick_.receiver, link->groups[1]);
    for (const Emoji& emoji : emoji_) {
        if (emoji.des && emoji.box && emoji.box->Contains(*point))
            return onClick_.function(onClick_.receiver, *emoji.des);
    }
}
