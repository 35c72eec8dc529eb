#pragma once

#include "platform/ui/controls/control.h"

namespace Engine {

class Text;

/// Picks one of a list of texts. A click opens a copy of `listTemplate`, an inactive child in which one toggle with a
/// text stands for every item. Only a click on an item selects it: its toggle merely shows the tick.
class Dropdown : public Control, public PointerClickHandler {
public:
    /// The index of the selected option.
    int GetValue() const { return value_; }
    /// Clamped to the options.
    void SetValue(int value);

    const std::vector<std::string>& Options() const { return options_; }
    /// Closes the list. A value beyond the new options becomes 0, without an event.
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions() { SetOptions({}); }

    /// Shows the selected option.
    Text* CaptionText() const;
    void SetCaptionText(Text* caption);

    bool IsOpen() const { return static_cast<bool>(list_); }
    /// Opens the list beside its template, so below the dropdown's object. Raises without a usable template.
    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit() override;
    void OnDisable() override;

    Handle<RectTransform> listTemplate;
    CallbackList<int> onValueChanged;

private:
    void ShowCaption() const;
    void AddItems(RectTransform& list, RectTransform& model);
    void AddBackdrop(RectTransform& screen);

    std::vector<std::string> options_;
    int value_ = 0;
    Handle<Text> captionText_;
    Handle<SceneObject> list_;
    Handle<SceneObject> backdrop_;
};

}  // namespace Engine
