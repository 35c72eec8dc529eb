/*
 * Measures, copies and paginates text components, and reacts to their changes. The measuring calls
 * and the page cutter share one set of settings, taken from the component with its scale set to 1.
 * The two components at the end subscribe in Awake to the text's dirty events and work from the
 * string it holds at that moment.
 */
#include "ui/text/text_util.h"

#include "platform/render/screen.h"
#include "platform/runtime/host.h"
#include "platform/text/strings.h"
#include "ui/text/text_pager.h"

namespace Velk {

using namespace Engine;

namespace {

TextSettings UnscaledSettings(const Text& text) {
    TextSettings settings = text.GenerationSettings(text.GetRectTransform().SizeDelta());
    settings.scaleFactor = 1;
    return settings;
}

}  // namespace

float TextUtil::GetPreferredWidth(std::string_view content, const Handle<Text>& text) {
    return text ? TextGenerator::PreferredWidth(content, UnscaledSettings(*text)) : 0;
}

float TextUtil::GetPreferredHeight(std::string_view content, const Handle<Text>& text) {
    return text ? TextGenerator::PreferredHeight(content, UnscaledSettings(*text)) : 0;
}

void TextUtil::AddTextChangeListener(Text& text, const ScriptFunction& function) {
    text.GetSceneObject().GetOrAddComponent<UITextChangedTrigger>().SetCallback(function);
}

// The trigger component stays on the object with an empty function, so a later add finds it and
// reuses it.
void TextUtil::RemoveTextChangeListener(Text& text) {
    if (auto* trigger = text.GetComponent<UITextChangedTrigger>()) trigger->SetCallback({});
}

// The rectangle is not copied, so the same string may wrap differently in the target.
void TextUtil::CopyTextComponenetValues(const Handle<Text>& target, const Handle<Text>& origin) {
    if (!target || !origin) return;
    target->SetText(origin->GetText());
    target->SetAlignment(origin->GetAlignment());
    target->SetFont(origin->GetFont());
    target->SetFontSize(origin->FontSize());
    target->SetFontStyle(origin->GetFontStyle());
    target->SetColor(origin->GetColor());
    target->SetRichText(origin->RichText());
    target->SetHorizontalOverflow(origin->GetHorizontalOverflow());
    target->SetVerticalOverflow(origin->GetVerticalOverflow());
    target->SetLineSpacing(origin->LineSpacing());
}

std::vector<std::string> TextUtil::SplitContentToFitTextComponent(Text& text, std::string content) {
    if (content.empty()) return {};
    // Must come before the settings are read, so that pages are measured with wrapping on. Empty
    // content has returned by now and leaves the overflow mode as it was.
    text.SetHorizontalOverflow(HorizontalOverflow::Wrap);
    return SplitIntoPages(std::move(content), UnscaledSettings(text));
}

float TouchScreenKeyboardUtil::GetKeyboardHeight(int referenceResolutionHegiht, int defaultHeight) {
    if (Host().IsEditor() || Host().platform == HostPlatform::Android) return 0;
    const int reference = referenceResolutionHegiht >= 1 ? referenceResolutionHegiht : 720;
    // With a reference of 720, a default height of 300 and a screen 1440 high, this gives 150. A
    // reference below 1 counts as 720.
    return static_cast<float>(reference) * static_cast<float>(defaultHeight) / Screen::Area().height;
}

void UITextChangedTrigger::Awake() {
    if (auto* text = GetComponent<Text>()) text->onLayoutDirty.Add({this, &UITextChangedTrigger::OnChanged});
}

void NonBreakingSpaceText::Awake() {
    Handle(GetComponent<Text>())->onVerticesDirty.Add({this, &NonBreakingSpaceText::ReplaceSpaces});
    ReplaceSpaces();
}

void NonBreakingSpaceText::ReplaceSpaces() {
    Text& text = *GetComponent<Text>();
    // One pass leaves no plain space, so a repeated call sets the same string again.
    text.SetText(Strings::Replace(text.GetText(), " ", "\u00A0"));
}

}  // namespace Velk
