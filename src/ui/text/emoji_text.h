#pragma once

#include "platform/render/sprite.h"
#include "ui/text/linked_text.h"

/// An emoji of a text: its name and the sprite that shows it.
struct EmojiSpriteInfo final : Engine::Shared {
    std::string name;
    Engine::Handle<Engine::Sprite> sprite;
    // Carried for the tools that make the asset.
    int ID = 0;
    Engine::Vector2 pivot;
    Engine::Rect rect;
};

/// Named sprites, all in the texture of the first.
struct EmojiSpriteAsset final : Engine::Object {
    std::vector<std::shared_ptr<EmojiSpriteInfo>> listSpriteInfor;
};

/// The child of a UIGraphicText that draws its emoji. It must share the text's local coordinates.
class UIGraphicTextSprites final : public Engine::Graphic {
public:
    void Show(Engine::UiMesh mesh);
    Engine::Texture* MainTexture() const override;

    Engine::Handle<EmojiSpriteAsset> m_spriteAsset;

private:
    void FillMesh(Engine::UiMesh& mesh) override { mesh = mesh_; }

    Engine::UiMesh mesh_;
};

/// A text with links, `<a href=value>text</a>`, and emoji, `<quad name=a#b size=20 width=1 des=0 />`.
///
/// An emoji's frames are the sprites whose names contain a part of its name; they advance only while the text has two
/// emoji or more. A click on a link, or on an emoji whose `des` is not 0, calls the function with (receiver, value),
/// the receiver even when it is nil.
class UIGraphicText final : public Velk::LinkedText {
public:
    void AddClickListener(const Engine::ScriptFunction& function, const Engine::ScriptTable& receiver) {
        onClick_ = {function, receiver};
    }
    void RemoveClickListener() { onClick_ = {}; }

    void SetVerticesDirty() override;
    void OnPointerClick(Engine::PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsNeedUnderLine = false;
    std::string HyperLinkTextColor = "#FF0000";
    float DynamicTagSwitchInterval = 0.2f;

private:
    struct Emoji {
        size_t character;
        std::vector<Engine::Handle<Engine::Sprite>> frames;
        std::optional<std::string> des;
        size_t frame = 0;
        std::optional<Engine::Rect> box;  ///< None until it is laid out, and when it has been cut off.
    };

    const Engine::Pattern& LinkPattern() const override;
    std::string OpeningTag(const Engine::PatternMatch&) const override {
        return fmt::format("<color={0}>", HyperLinkTextColor);
    }
    void FillMesh(Engine::UiMesh& mesh) override;
    void FindEmoji();
    void DrawEmoji() const;

    Engine::Handle<UIGraphicTextSprites> spriteGraphic_;
    std::vector<Emoji> emoji_;
    Engine::ScriptHandler onClick_;
    float sinceSwitch_ = 0;
    bool showsEmoji_ = false;
};
