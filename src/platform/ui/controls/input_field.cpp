/*
 * Edits one line of text, kept as code points, and draws the stretch of it that fits the text
 * component, with a blinking caret. Each change of the characters passes through Store, which
 * moves the caret, redraws and then raises onValueChanged. Update feeds in typed text and keys
 * while editing. Show works out firstShown_ and shownWidth_, and OnPointerClick relies on both to
 * turn a pointer position back into a caret index.
 */
#include "platform/ui/controls/input_field.h"

#include <algorithm>

#include "platform/fonts/text_layout.h"
#include "platform/input/input.h"
#include "platform/runtime/time.h"
#include "platform/text/utf8.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rects/screen_space.h"

namespace Engine {

namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 1.5f;

}  // namespace

std::string InputField::GetText() const {
    return Utf8::FromCodePoints(characters_);
}

void InputField::SetText(std::string_view text) {
    std::u32string characters = Utf8::ToCodePoints(text);
    // The minimum keeps resize from padding a shorter text with null characters.
    if (characterLimit_ > 0) characters.resize(std::min(characters.size(), static_cast<std::size_t>(characterLimit_)));
    const std::size_t end = characters.size();
    Store(std::move(characters), end);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit;
    // Cuts the present text to the new limit. If nothing is cut, Store sees no change, so the
    // caret stays and no event is raised.
    SetText(GetText());
}

Text* InputField::TextComponent() const {
    return textComponent_.Get();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

Graphic* InputField::Placeholder() const {
    return placeholder_.Get();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::BeginEditing() {
    if (editing_ || !AcceptsInput()) return;
    if (EventSystem* events = EventSystem::Current()) events->Select(&GetSceneObject());
    // Selecting may run other code that disables the field, so its state is read only afterwards.
    editing_ = IsActiveAndEnabled();
    MoveCaret(characters_.size());
}

void InputField::EndEditing() {
    // The flag is cleared first, so a nested call returns here and onEndEdit is raised once for
    // each edit.
    if (!std::exchange(editing_, false)) return;
    if (caretBar_) {
        caretBar_->SetEnabled(false);
        Destroy(&std::exchange(caretBar_, nullptr)->GetSceneObject());
    }
    Show();
    onEndEdit(GetText());
}

void InputField::OnPointerClick(PointerEvent& event) {
    if (!Accepts(event)) return;
    // The click that starts editing leaves the caret at the end; only later clicks place it.
    if (!editing_) return BeginEditing();
    if (!textComponent_) return;
    const auto point =
        ScreenSpace::ToLocalPoint(textComponent_->GetRectTransform(), event.position, event.PressCamera());
    if (!point) return;
    const std::vector<float> gaps = Gaps();
    // Turns the point into a distance from the start of the whole text. With the shown part
    // starting at -50 and 30 units scrolled out of sight, a click at -20 gives 60.
    const float x = point->x - ShownStart(shownWidth_) + gaps[firstShown_];
    const auto nearest = std::ranges::min_element(gaps, {}, [&](float gap) { return std::abs(gap - x); });
    MoveCaret(static_cast<std::size_t>(nearest - gaps.begin()));
}

void InputField::OnEnable() {
    Control::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void InputField::Update() {
    // The box may be resized from outside, which changes how many characters fit.
    if (textComponent_ && textComponent_->GetRectTransform().LocalRect().width != boxWidth_) Show();
    if (!editing_) return;
    if (!AcceptsInput()) return EndEditing();

    TypeAll(Utf8::ToCodePoints(Input::Get().TypedText()));
    // A line break, or a listener of the change, may have ended the editing just before.
    if (editing_) FollowKeys();
    if (caretBar_) {
        // Counted from the last caret move, so the caret is visible for half a second after each
        // one. At 1.7 seconds the phase is 0.7 and it is hidden.
        const float phase = Math::Repeat(Time::UnscaledTime() - caretMovedAt_, kBlinkSeconds);
        caretBar_->GetRenderer().alpha = phase < kBlinkSeconds / 2 ? 1 : 0;
    }
}

// What is typed in a frame, a pasted text among it, is one change that is laid out and heard once, since each of
// those walks the whole text; the characters go onto the part before the caret, so that a paste in the middle of a
// long text moves its rest once. A line break ends the editing after the change.
void InputField::TypeAll(std::u32string_view typed) {
    if (typed.empty()) return;
    std::u32string characters = characters_.substr(0, caret_);
    const std::u32string_view rest = std::u32string_view(characters_).substr(caret_);
    const auto lineBreak = std::ranges::find(typed, U'\n');
    for (const char32_t character : std::u32string_view(typed.begin(), lineBreak)) {
        // Counted anew for each character, as a backspace makes room: at a limit of 5, a full text
        // takes a backspace and then one more letter. A backspace at the start fails both tests
        // and is dropped, like other control characters.
        const std::size_t length = characters.size() + rest.size();
        if (character == U'\b' && !characters.empty()) {
            characters.pop_back();
        } else if (character >= U' ' && (characterLimit_ <= 0 || length < static_cast<std::size_t>(characterLimit_))) {
            characters.push_back(character);
        }
    }
    const std::size_t caret = characters.size();
    characters.append(rest);
    // `rest` is a view into characters_, so it must be appended before Store replaces them.
    Store(std::move(characters), caret);
    if (lineBreak != typed.end()) EndEditing();
}

void InputField::FollowKeys() {
    const Input& input = Input::Get();
    // Tested because the unsigned index would wrap below 0. A step past the end is clamped by
    // MoveCaret, and Delete at the end erases nothing.
    if (input.GetKeyDown(KeyCode::LeftArrow) && caret_ > 0) MoveCaret(caret_ - 1);
    if (input.GetKeyDown(KeyCode::RightArrow)) MoveCaret(caret_ + 1);
    if (input.GetKeyDown(KeyCode::Delete)) Store(std::u32string(characters_).erase(caret_, 1), caret_);
    if (input.GetKeyDown(KeyCode::Escape)) EndEditing();
}

void InputField::Store(std::u32string characters, std::size_t caret) {
    if (!Assign(characters_, std::move(characters))) return;
    // The caret is brought into the new text and drawn before listeners run, so they find a
    // consistent field.
    MoveCaret(caret);
    onValueChanged(GetText());
}

void InputField::MoveCaret(std::size_t caret) {
    caret_ = std::min(caret, characters_.size());
    // Scrolls back when the caret moves left of the shown part. Scrolling forward needs widths and
    // is left to Show.
    firstShown_ = std::min(firstShown_, caret_);
    caretMovedAt_ = Time::UnscaledTime();
    Show();
}

std::vector<float> InputField::Gaps() const {
    // One entry more than there are characters: widths 10, 12 and 8 give 0, 10, 22, 30. The text
    // component must be set; without a font all entries stay 0.
    std::vector<float> gaps(characters_.size() + 1);
    // Measured as the text is drawn.
    TextSettings settings = TextGenerator::Sanitized(textComponent_->GenerationSettings({}));
    if (!settings.font) return gaps;
    // Markup is taken literally and lines do not wrap, so that each code point matches one laid
    // out character.
    settings.richText = false;
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    const TextLayout layout(GetText(), settings);
    for (std::size_t i = 0; i < characters_.size(); ++i) gaps[i + 1] = gaps[i] + layout.Characters()[i].width;
    return gaps;
}

float InputField::ShownStart(float width) const {
    const Rect& box = textComponent_->GetRectTransform().LocalRect();
    // A text of 40 centred in a box of 100 that starts at -50 begins at -50 + 60 * 0.5 = -20.
    return box.x + (box.width - width) * AnchorOf(textComponent_->GetAlignment()).x;
}

void InputField::Show() {
    if (!IsActiveAndEnabled()) return;
    if (placeholder_) placeholder_->SetEnabled(characters_.empty());
    if (!textComponent_) return;

    const std::vector<float> gaps = Gaps();
    boxWidth_ = textComponent_->GetRectTransform().LocalRect().width;
    // Without editing, the text shows from its start. The first loop scrolls back while the whole
    // tail still fits, so that deleting leaves no needless gap; the second scrolls forward until
    // the caret fits. With characters of 10, a box of 30 and the caret at 5, firstShown_ goes from
    // 0 to 2.
    if (!editing_) firstShown_ = 0;
    while (firstShown_ > 0 && gaps.back() - gaps[firstShown_ - 1] <= boxWidth_) --firstShown_;
    while (editing_ && firstShown_ < caret_ && gaps[caret_] - gaps[firstShown_] > boxWidth_) ++firstShown_;
    std::size_t end = firstShown_;
    while (end < characters_.size() && gaps[end + 1] - gaps[firstShown_] <= boxWidth_) ++end;
    shownWidth_ = gaps[end] - gaps[firstShown_];

    // Scripts may hear of the changes below, so nothing of the state is read after them.
    std::string shown = Utf8::FromCodePoints(characters_.substr(firstShown_, end - firstShown_));
    if (editing_) ShowCaret(ShownStart(shownWidth_) + gaps[caret_] - gaps[firstShown_]);
    Text& text = *textComponent_;
    text.SetRichText(false);
    text.SetText(std::move(shown));
}

void InputField::ShowCaret(float x) {
    const Text& text = *textComponent_;
    if (!caretBar_) {
        caretBar_ = SceneObject::New("Caret", &text.GetTransform()).AddComponent<Graphic>();
        // Clicks pass through the bar to what lies behind it.
        caretBar_->raycastTarget = false;
    }
    caretBar_->SetColor(text.GetColor());
    const float y = AnchorOf(text.GetAlignment()).y;
    RectTransform& bar = caretBar_->GetRectTransform();
    bar.SetAnchors({0, y}, {0, y});
    bar.SetPivot({0, y});
    // Measured on an empty text, so the bar has its height even when the field is empty.
    bar.SetSizeDelta(
        {kCaretWidth, TextGenerator::PreferredHeight("", text.GenerationSettings({})) / text.PixelsPerUnit()});
    // The bar is anchored to the left edge, so x is recounted from there: -20 in a box that starts
    // at -50 becomes 30.
    bar.SetAnchoredPosition({x - text.GetRectTransform().LocalRect().x, 0});
}

}  // namespace Engine
