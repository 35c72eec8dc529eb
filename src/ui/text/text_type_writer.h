#pragma once

#include "platform/scene/component.h"
#include "platform/script/script_ref.h"
#include "ui/text/tagged_text.h"

/// Reveals a rich text, one character at a time, in the text on its object. What shows is always well-formed markup.
class TextTypeWriter final : public Engine::Component {
public:
    /// With no time or no text it is shown at once, and the function is not called.
    void Init(std::string text, float secondsPerChar);
    /// The function gets `argument` each time that the whole text comes to stand.
    void SetShowAllCallback(const Engine::ScriptFunction& function, const Engine::ScriptTable& argument) {
        onShown_ = {function, argument};
    }
    void ShowAll();
    bool isActive() const { return isActive_; }

    void Update() override;

    float timePerChar = 0;
    float lastLeftTime = 0;  ///< Gathered towards the next character.

private:
    void Show(std::string text) const;

    Velk::TaggedText text_;
    size_t shown_ = 0;
    bool isActive_ = false;
    Engine::ScriptHandler onShown_;
};
