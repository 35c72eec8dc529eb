#pragma once

#include "platform/ui/controls/control.h"

namespace Engine {

class Text;

/// One line of editable text. A click starts editing; Return, Escape or a press elsewhere ends it.
class InputField : public Control, public PointerClickHandler {
public:
    std::string GetText() const;
    /// Cut to the character limit.
    void SetText(std::string_view text);
    /// In code points; 0 or less is no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    /// Shows the text, without markup, from where the caret can be seen.
    Text* TextComponent() const;
    void SetTextComponent(Text* text);
    /// Enabled while the text is empty.
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    bool IsEditing() const { return editing_; }
    void BeginEditing();
    /// Raises onEndEdit if the field was being edited.
    void EndEditing();

    void OnPointerClick(PointerEvent& event) override;
    void OnDeselect() override { EndEditing(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    CallbackList<const std::string&> onValueChanged;
    CallbackList<const std::string&> onEndEdit;

private:
    void TypeAll(std::u32string_view typed);
    void FollowKeys();
    void Store(std::u32string characters, std::size_t caret);
    void MoveCaret(std::size_t caret);
    /// The x of each place between characters, counted from the start of the text.
    std::vector<float> Gaps() const;
    /// The x, in the text component, at which the shown part starts when it is `width` wide.
    float ShownStart(float width) const;
    void Show();
    void ShowCaret(float x);

    std::u32string characters_;
    int characterLimit_ = 0;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;

    bool editing_ = false;
    std::size_t caret_ = 0;
    std::size_t firstShown_ = 0;
    float shownWidth_ = 0;
    float boxWidth_ = 0;
    Handle<Graphic> caretBar_;
    float caretMovedAt_ = 0;
};

}  // namespace Engine
