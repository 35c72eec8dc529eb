#pragma once

#include "platform/ui/graphics/text.h"

namespace Velk {

class TextUtil {
public:
    using Text = Engine::Text;

    /// Of a string in that text's style and box; 0 without a text.
    static float GetPreferredWidth(std::string_view content, const Engine::Handle<Text>& text);
    static float GetPreferredHeight(std::string_view content, const Engine::Handle<Text>& text);

    /// One function for each text object: a second call replaces the first.
    static void AddTextChangeListener(Text& text, const Engine::ScriptFunction& function);
    static void RemoveTextChangeListener(Text& text);

    static void CopyTextComponenetValues(const Engine::Handle<Text>& target, const Engine::Handle<Text>& origin);
    /// Cuts a rich text into pages that each fit the text's box, breaking lines before Latin words; each page reopens
    /// the tags open at its start and closes those still open at its end. It leaves the text wrapping.
    static std::vector<std::string> SplitContentToFitTextComponent(Text& text, std::string content);
};

struct TouchScreenKeyboardUtil final : Engine::Shared {
    /// In units of a reference resolution; 0 on Android, which moves the view by itself, and in the editor.
    static float GetKeyboardHeight(int referenceResolutionHegiht, int defaultHeight);
};

class UITextChangedTrigger final : public Engine::Component {
public:
    void SetCallback(Engine::ScriptFunction callback) { callback_ = std::move(callback); }
    void Awake() override;

private:
    void OnChanged() { callback_(GetComponent<Engine::Text>()->GetText()); }

    Engine::ScriptFunction callback_;
};

/// Keeps the text on its object from wrapping at spaces, by making them no-break spaces.
class NonBreakingSpaceText final : public Engine::Component {
public:
    void Awake() override;

private:
    void ReplaceSpaces();
};

}  // namespace Velk
