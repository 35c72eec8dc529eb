#include "ui/text/bindings.h"

#include "core/scene/attach.h"
#include "platform/binding/registry.h"
#include "ui/text/dynamic_font_texture_rebuild_tracker.h"
#include "ui/text/emoji_text.h"
#include "ui/text/languages.h"
#include "ui/text/text_type_writer.h"
#include "ui/text/text_util.h"

namespace Velk {

using namespace Engine;

namespace {

template <class T>
void DeclareLinks(ClassBuilder<T>& builder) {
    builder.Field("underLineColor", &T::underLineColor, kContent)
        .Method("SetUnderLineColor", [](T& self, Color color) { self.underLineColor = color; })
        .Method("SetVerticesDirty", &T::SetVerticesDirty)
        .Method("OnPointerClick", &T::OnPointerClick);
}

void BindRichTexts(Registry& registry) {
    registry.Class<EmojiSpriteInfo>("EmojiSpriteInfo")
        .Constructor()
        .Field("name", &EmojiSpriteInfo::name, kScriptsAndContent)
        .Field("sprite", &EmojiSpriteInfo::sprite, kScriptsAndContent)
        .Field("ID", &EmojiSpriteInfo::ID, kScriptsAndContent)
        .Field("pivot", &EmojiSpriteInfo::pivot, kScriptsAndContent)
        .Field("rect", &EmojiSpriteInfo::rect, kScriptsAndContent);
    registry.Class<EmojiSpriteAsset, Object>("EmojiSpriteAsset")
        .Constructor()
        .LiveField("listSpriteInfor", &EmojiSpriteAsset::listSpriteInfor, kScriptsAndContent);
    registry.Class<UIGraphicTextSprites, Graphic>("UIGraphicTextSprites")
        .Field("m_spriteAsset", &UIGraphicTextSprites::m_spriteAsset, kScriptsAndContent);
    registry.Class<UIGraphicText, Text>("UIGraphicText")
        .With(DeclareLinks<UIGraphicText>)
        .Field("IsNeedUnderLine", &UIGraphicText::IsNeedUnderLine, kScriptsAndContent)
        .Field("HyperLinkTextColor", &UIGraphicText::HyperLinkTextColor, kScriptsAndContent)
        .Field("DynamicTagSwitchInterval", &UIGraphicText::DynamicTagSwitchInterval, kScriptsAndContent)
        /// Calls `fn(receiver: table?, value: string)` for a click on a link or an emoji, with the link's target or
        /// the emoji's description; the receiver is handed also when it is nil.
        .Method("AddClickListener", &UIGraphicText::AddClickListener)
        .Method("RemoveClickListener", &UIGraphicText::RemoveClickListener);
    registry.Class<UILinkText, Text>("Velk.UILinkText")
        .With(DeclareLinks<UILinkText>)
        /// Calls `fn(type: integer, value: string, text: string)` for a click on an event link: its type (0 where it
        /// is not a number), its value and its shown text.
        .Method("SetEventClickListener", &UILinkText::SetEventClickListener);
    registry.Class<UIRichAlphaText, Text>("Velk.UIRichAlphaText");
}

void BindTextServices(Registry& registry) {
    registry.Class<TextTypeWriter, Component>("TextTypeWriter")
        .With(Framework::kGet)
        .Method("Init", &TextTypeWriter::Init)
        /// Calls `fn(argument: table?)` once the whole text shows, with the table given here, also when it is nil.
        .Method("SetShowAllCallback", &TextTypeWriter::SetShowAllCallback)
        .Method("ShowAll", &TextTypeWriter::ShowAll)
        .ReadOnly("isActive", &TextTypeWriter::isActive)
        .Field("timePerChar", &TextTypeWriter::timePerChar, kScriptsAndContent)
        .Field("lastLeftTime", &TextTypeWriter::lastLeftTime, kScriptsAndContent);
    registry.Class<NonBreakingSpaceText, Component>("Velk.NonBreakingSpaceText", kContent);
    registry.Class<DynamicFontTextureRebuildTracker, Component>("Velk.DynamicFontTextureRebuildTracker", kContent);
    /// Measures texts, fits content to them in pages, and tells a script when a text changes.
    registry.StaticClass("Velk.TextUtil")
        .Static("GetPreferredWidth", &TextUtil::GetPreferredWidth)
        .Static("GetPreferredHeight", &TextUtil::GetPreferredHeight)
        /// Calls `fn(text: string)` with the text's content each time its layout is dirtied: by a new content, and also
        /// by a new font size or other setting of its layout. Setting the content it already has calls nothing.
        .Static("AddTextChangeListener", &TextUtil::AddTextChangeListener)
        .Static("RemoveTextChangeListener", &TextUtil::RemoveTextChangeListener)
        .Static("CopyTextComponenetValues", &TextUtil::CopyTextComponenetValues)
        .Static("SplitContentToFitTextComponent", &TextUtil::SplitContentToFitTextComponent, Defaults(""));
    /// The height of the on-screen keyboard.
    registry.Class<TouchScreenKeyboardUtil>("Velk.TouchScreenKeyboardUtil")
        .Constructor()
        .Static("GetKeyboardHeight", &TouchScreenKeyboardUtil::GetKeyboardHeight);
}

void BindLanguages(Registry& registry) {
    using Languages::LanguagesDef;
    using Language = Languages::Languages;
    /// The languages that the game's texts come in.
    registry.Enum<Language>("Velk.Languages.Languages", {{"ZH", Language::ZH}, {"EN", Language::EN}});
    registry.StaticClass("Velk.Languages.LanguagesDef")
        .StaticProperty("CurrentLanguage", &LanguagesDef::CurrentLanguage, &LanguagesDef::SetCurrentLanguage)
        .StaticProperty("CurrentLanguageFlag", &LanguagesDef::CurrentLanguageFlag)
        .StaticProperty("CurrentLanguageResRootPath", &LanguagesDef::CurrentLanguageResRootPath)
        .Constant("ZhResRootPath", LanguagesDef::ZhResRootPath)
        .Static("GetConfigDirectoryName", &LanguagesDef::GetConfigDirectoryName)
        .Static("GetLanguageResRootPath", &LanguagesDef::GetLanguageResRootPath)
        .Static("GetBundleLanguageVariant", &LanguagesDef::GetBundleLanguageVariant)
        .Static("IsZHBundle", &LanguagesDef::IsZHBundle)
        .Static("IsBundleWithLanguageVariant", &LanguagesDef::IsBundleWithLanguageVariant);
    registry.Class<LocalizationText, Component>("Velk.LocalizationText", kContent)
        .Field("extraFlag", &LocalizationText::extraFlag, kContent)
        .Field("isTranslate", &LocalizationText::isTranslate, kContent);

    // These edit templates in the authoring tool; scripts call them everywhere, and in the client they do nothing.
    using Name = std::string_view;
    /// Edits of templates for the authoring tool; in the client they do nothing.
    registry
        .StaticClass("Velk.Languages.LanguagesUIPrefabHelper")
        /// (object)
        .Static("SelectGoInHierarchy", [](SceneObject*) {})
        /// (prefab, path, name, text)
        .Static("SaveTextComponentChangedToPrefab", [](Name, Name, Name, Name) {})
        /// (prefab, path, name)
        .Static("AddHorizontalScrollToText", [](Name, Name, Name) {})
        /// (prefab, path, name)
        .Static("AddVerticalScrollToText", [](Name, Name, Name) {});
}

}  // namespace

void BindUiTexts(Registry& registry) {
    BindRichTexts(registry);
    BindTextServices(registry);
    BindLanguages(registry);
}

}  // namespace Velk
