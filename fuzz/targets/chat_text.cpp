// A chat line as other players write it, shown by the texts that scripts show chat in: cut into pages that fit a box
// (`SplitIntoPages`), and set on an emoji text, with the sprites of emoji named "a" and "b", a link text and a fading
// text on a canvas, which lay out their links, underlines and emoji and are drawn. The first bytes choose the box and
// the font size.
#include <cstdint>

#include "platform/fonts/font.h"
#include "platform/object/object.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas/canvas.h"
#include "support/client_runtime.h"
#include "ui/bindings.h"
#include "ui/text/emoji_text.h"
#include "ui/text/linked_text.h"
#include "ui/text/text_pager.h"

namespace {

Engine::SceneObject& NewElement(const char* name, Engine::SceneObject& parent) {
    Engine::SceneObject& object = Engine::SceneObject::New(name, &parent.GetTransform());
    object.SetLayer(Engine::kUiLayer);
    return object;
}

EmojiSpriteAsset& NewEmojiAtlas() {
    auto& texture = Engine::Create<Engine::Texture2D>(2, 1);
    auto& atlas = Engine::Create<EmojiSpriteAsset>();
    for (const auto& [name, left] : {std::pair{"a", 0.0f}, {"b", 1.0f}}) {
        auto entry = std::make_shared<EmojiSpriteInfo>();
        entry->name = name;
        entry->sprite = &Engine::Create<Engine::Sprite>(texture, Engine::Rect{left, 0, 1, 1});
        atlas.listSpriteInfor.push_back(std::move(entry));
    }
    return atlas;
}

/// An emoji text finds the child that draws its emoji when it is enabled, so the child comes first.
template <class Shown>
void Show(Engine::SceneObject& canvas, const std::string& text, Engine::Vector2 size, int fontSize,
          EmojiSpriteAsset* emoji = nullptr) {
    Engine::SceneObject& object = NewElement("Chat", canvas);
    Engine::RectTransform::Of(object).SetSizeDelta(size);
    if (emoji) NewElement("Emoji", object).AddComponent<UIGraphicTextSprites>().m_spriteAsset = emoji;
    auto& shown = object.AddComponent<Shown>();
    shown.SetFont(Engine::Font::Default());
    shown.SetFontSize(fontSize);
    shown.SetText(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Fuzzing::StartRuntime(Bindings::Ui);
    const Engine::Vector2 box{4.0f * static_cast<float>(data[0]), 2.0f * static_cast<float>(data[1])};
    const int fontSize = 1 + data[0] % 48;
    const std::string text = Fuzzing::AsString(data + 2, size - 2);

    Velk::SplitIntoPages(text, {.font = Engine::Font::Default(), .fontSize = fontSize, .extents = box});

    Engine::SceneObject& canvas = Engine::SceneObject::New("Canvas");
    canvas.SetLayer(Engine::kUiLayer);
    canvas.AddComponent<Engine::Canvas>();
    EmojiSpriteAsset& emoji = NewEmojiAtlas();
    Show<UIGraphicText>(canvas, text, box, fontSize, &emoji);
    Show<Velk::UILinkText>(canvas, text, box, fontSize);
    Show<Velk::UIRichAlphaText>(canvas, text, box, fontSize);
    Fuzzing::SweepObjects();
    Engine::DestroyImmediate(&canvas);
    Fuzzing::SweepObjects();
    return 0;
}
