#pragma once

#include "platform/text/pattern.h"
#include "platform/ui/events/pointer_event.h"
#include "platform/ui/graphics/text.h"

namespace Velk {

/// A text whose link tags are laid out as coloured runs that can be clicked. Its own text stays as it was given.
class LinkedText : public Engine::Text, public Engine::PointerClickHandler {
public:
    void SetVerticesDirty() override;

    Engine::Color underLineColor{0, 0, 1};  ///< Shows at the next rebuild.

protected:
    struct Link {
        int firstCharacter, length;       ///< In the output text.
        std::vector<std::string> groups;  ///< Of the pattern's match.
        std::vector<Engine::Rect> boxes;  ///< One for each line, in local coordinates.
    };

    /// The pattern's last group is the text that shows.
    virtual const Engine::Pattern& LinkPattern() const = 0;
    virtual std::string OpeningTag(const Engine::PatternMatch& link) const = 0;

    const std::string& OutputText() const { return outputText_; }
    std::optional<Engine::Vector2> LocalPoint(const Engine::PointerEvent& event) const;
    const Link* LinkAt(Engine::Vector2 localPoint) const;

    /// Lays the output text out and finds the links' boxes.
    void FillMesh(Engine::UiMesh& mesh) override;
    /// What an underline shows of an underscore: its middle is one flat colour.
    enum class Ink { WholeGlyph, Middle };
    /// Adds a quad over `place(box)` for each box of each link.
    void Underline(Engine::UiMesh& mesh, const std::function<Engine::Rect(const Engine::Rect&)>& place, Ink ink) const;

private:
    std::string_view MeasuredText() const override { return outputText_; }

    std::string outputText_;
    std::vector<Link> links_;
};

/// Counts the characters of a UTF-8 text as the text generator does.
int CharacterCount(std::string_view text);

/// Shows `<e type=3 params=p color=#00FF00>text</e>` underlined; a click on it calls the function with (3, "p",
/// "text").
class UILinkText final : public LinkedText {
public:
    void SetEventClickListener(Engine::ScriptFunction function) { onEventClick_ = std::move(function); }
    /// A type that is not an integer is reported as 0.
    void OnPointerClick(Engine::PointerEvent& event) override;

private:
    const Engine::Pattern& LinkPattern() const override;
    std::string OpeningTag(const Engine::PatternMatch& link) const override;
    void FillMesh(Engine::UiMesh& mesh) override;

    Engine::ScriptFunction onEventClick_;
};

/// A text whose colour tags fade with the alpha of its own colour.
class UIRichAlphaText final : public Engine::Text {
    void FillMesh(Engine::UiMesh& mesh) override;
};

}  // namespace Velk
