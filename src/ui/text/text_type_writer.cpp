/*
 * Types a text out over several frames: Init stores it and blanks the display, Update turns frame
 * time into a count of characters, and ShowAll ends the run and calls the handler.
 */
#include "ui/text/text_type_writer.h"

#include "platform/runtime/time.h"
#include "platform/ui/graphics/text.h"

void TextTypeWriter::Init(std::string text, float secondsPerChar) {
    isActive_ = secondsPerChar != 0 && !text.empty();
    timePerChar = isActive_ ? secondsPerChar : 0;
    if (!isActive_) lastLeftTime = 0;
    text_ = Velk::TaggedText(std::move(text));
    shown_ = 0;
    Show(isActive_ ? "" : text_.Whole());
}

void TextTypeWriter::Update() {
    if (!isActive_) return;
    lastLeftTime += Engine::Time::DeltaTime();
    const size_t before = shown_;
    // At 0.1 s per character, 0.25 s gathered adds two characters and leaves about 0.05 s. The end
    // comes one interval after the last character.
    for (; lastLeftTime > timePerChar; ++shown_) {
        lastLeftTime -= timePerChar;
        if (shown_ == text_.Length()) return ShowAll();
    }
    if (shown_ != before) Show(text_.Slice(0, shown_));
}

void TextTypeWriter::ShowAll() {
    isActive_ = false;
    timePerChar = 0;
    Show(text_.Whole());
    onShown_.function(onShown_.receiver);
}

void TextTypeWriter::Show(std::string text) const {
    Engine::Handle(GetComponent<Engine::Text>())->SetText(std::move(text));
}
