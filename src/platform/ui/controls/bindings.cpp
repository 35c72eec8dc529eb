/*
 * Registers the UI controls with the binding registry under their `Engine.` names, with the
 * properties, fields, methods and events that each exposes. BindControls is the entry point: it
 * registers the shared Control base and Button itself, then calls one helper for each remaining
 * kind of control. A property routes a write through the C++ setter, while a field is bound as a
 * bare data member. The flag on an entry tells whether it is for scripts alone or for content as
 * well. The order of entries matters, because content is read in it.
 */
#include "platform/ui/controls/bindings.h"

#include "platform/binding/registry.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/text.h"

namespace Engine {

namespace {

// `isOn` is listed before `group`, so content sets a toggle's state before the toggle joins its
// group. `activeToggle` has no setter, so scripts can read it but not assign it.
void BindToggles(Registry& registry) {
    registry.Class<ToggleGroup, Component>("Engine.ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff, kScriptsAndContent)
        .ReadOnly("activeToggle", &ToggleGroup::ActiveToggle);
    registry.Class<Toggle, Control>("Engine.Toggle")
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn, kScriptsAndContent)
        .Property("group", &Toggle::Group, &Toggle::SetGroup, kScriptsAndContent)
        .Property("checkmark", &Toggle::Checkmark, &Toggle::SetCheckmark, kScriptsAndContent)
        /// `onValueChanged(isOn: boolean)`, when the toggle turns on or off.
        .Event("onValueChanged", &Toggle::onValueChanged, kScriptsAndContent);
}

// Scripts may set the position as `value` or as `normalizedValue`. Content carries only `value`,
// so the two cannot disagree there.
void BindSlider(Registry& registry) {
    // The strings are the names seen from outside C++. An enumerator can be renamed here without
    // touching scripts or content, as long as its string stays.
    registry.Enum<SliderDirection>("Engine.SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                              {"RightToLeft", SliderDirection::RightToLeft},
                                                              {"BottomToTop", SliderDirection::BottomToTop},
                                                              {"TopToBottom", SliderDirection::TopToBottom}});
    // Content is read in this order, so the range is known before the value.
    registry.Class<Slider, Control>("Engine.Slider")
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue, kScriptsAndContent)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue, kScriptsAndContent)
        .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers, kScriptsAndContent)
        .Property("value", &Slider::GetValue, &Slider::SetValue, kScriptsAndContent)
        .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue, kScripts)
        .Property("direction", &Slider::Direction, &Slider::SetDirection, kScriptsAndContent)
        .Property("fillRect", &Slider::FillRect, &Slider::SetFillRect, kScriptsAndContent)
        .Property("handleRect", &Slider::HandleRect, &Slider::SetHandleRect, kScriptsAndContent)
        /// `onValueChanged(value: number)`, with the new value, whether a drag or a script changed it.
        .Event("onValueChanged", &Slider::onValueChanged, kScriptsAndContent);
}

// `characterLimit` stands before `text`, so the limit from content is already in place when
// SetText runs. Listed the other way round, the text would be set under whatever limit the field
// had before. `isEditing` is read-only; scripts start and end editing through the two methods.
void BindInputField(Registry& registry) {
    registry.Class<InputField, Control>("Engine.InputField")
        .Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit, kScriptsAndContent)
        .Property("text", &InputField::GetText, &InputField::SetText, kScriptsAndContent)
        .Property("textComponent", &InputField::TextComponent, &InputField::SetTextComponent, kScriptsAndContent)
        .Property("placeholder", &InputField::Placeholder, &InputField::SetPlaceholder, kScriptsAndContent)
        .ReadOnly("isEditing", &InputField::IsEditing)
        .Method("BeginEditing", &InputField::BeginEditing)
        .Method("EndEditing", &InputField::EndEditing)
        /// `onValueChanged(text: string)`, with the whole new text, once for all that is typed in a frame.
        .Event("onValueChanged", &InputField::onValueChanged, kScriptsAndContent)
        /// `onEndEdit(text: string)`, with the text, when editing ends.
        .Event("onEndEdit", &InputField::onEndEdit, kScriptsAndContent);
}

// `options` stands before `value`, so the list is filled before content picks from it. With three
// options and a value of 2, the last is meant; in the opposite order the 2 would reach SetValue
// before those options were there.
void BindDropdown(Registry& registry) {
    // `listTemplate` is a plain field, so assigning it runs no setter, unlike `captionText` beside
    // it.
    registry.Class<Dropdown, Control>("Engine.Dropdown")
        .Property("options", &Dropdown::Options, &Dropdown::SetOptions, kScriptsAndContent)
        .Property("value", &Dropdown::GetValue, &Dropdown::SetValue, kScriptsAndContent)
        .Property("captionText", &Dropdown::CaptionText, &Dropdown::SetCaptionText, kScriptsAndContent)
        .Field("listTemplate", &Dropdown::listTemplate, kScriptsAndContent)
        .ReadOnly("isOpen", &Dropdown::IsOpen)
        .Method("AddOptions", &Dropdown::AddOptions)
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        /// `onValueChanged(index: integer)`, with the chosen option, counted from 0.
        .Event("onValueChanged", &Dropdown::onValueChanged, kScriptsAndContent);
}

// ScrollView is registered on Component rather than Control, so it gets no `interactable`,
// `targetGraphic` or tints from the shared base.
void BindScrollView(Registry& registry) {
    registry.Enum<ScrollMovement>("Engine.ScrollMovement", {{"Unrestricted", ScrollMovement::Unrestricted},
                                                            {"Elastic", ScrollMovement::Elastic},
                                                            {"Clamped", ScrollMovement::Clamped}});
    // The settings are plain fields, read by the view when it needs them. `normalizedPosition` is
    // set through a lambda that hands over just the position. Like `velocity`, it is for scripts
    // only, so content does not carry where the view is scrolled to or how fast it moves.
    registry.Class<ScrollView, Component>("Engine.ScrollView")
        .Field("content", &ScrollView::content, kScriptsAndContent)
        .Field("viewport", &ScrollView::viewport, kScriptsAndContent)
        .Field("horizontal", &ScrollView::horizontal, kScriptsAndContent)
        .Field("vertical", &ScrollView::vertical, kScriptsAndContent)
        .Field("movement", &ScrollView::movement, kScriptsAndContent)
        .Field("elasticity", &ScrollView::elasticity, kScriptsAndContent)
        .Field("inertia", &ScrollView::inertia, kScriptsAndContent)
        .Field("decelerationRate", &ScrollView::decelerationRate, kScriptsAndContent)
        .Property(
            "normalizedPosition", &ScrollView::NormalizedPosition,
            [](ScrollView& self, Vector2 position) { self.SetNormalizedPosition(position); }, kScripts)
        .Property("velocity", &ScrollView::Velocity, &ScrollView::SetVelocity, kScripts)
        .ReadOnly("isDragging", &ScrollView::IsDragging)
        .Method("StopMovement", &ScrollView::StopMovement)
        /// `onValueChanged(position: Engine.Vector2)`, with the normalised position, 0 to 1 along each axis.
        .Event("onValueChanged", &ScrollView::onValueChanged, kScriptsAndContent);
}

}  // namespace

// Control goes first, since Button, Toggle, Slider, InputField and Dropdown all name it as their
// base.
void BindControls(Registry& registry) {
    // `interactable` and `targetGraphic` go through setters that refresh the tint at once. The two
    // tints are bare fields, so a new `pressedTint` appears the next time the control shows its
    // state, for example at the next press.
    registry.Class<Control, Component>("Engine.Control")
        .Property("targetGraphic", &Control::TargetGraphic, &Control::SetTargetGraphic, kScriptsAndContent)
        .Field("pressedTint", &Control::pressedTint, kScriptsAndContent)
        .Field("disabledTint", &Control::disabledTint, kScriptsAndContent)
        .Property("interactable", &Control::Interactable, &Control::SetInteractable, kScriptsAndContent);
    // Adds only the event; the rest of a button's entries are those of Control.
    registry
        .Class<Button, Control>("Engine.Button")
        /// `onClick()`, at each click.
        .Event("onClick", &Button::onClick, kScriptsAndContent);
    BindToggles(registry);
    BindSlider(registry);
    BindInputField(registry);
    BindDropdown(registry);
    BindScrollView(registry);
}

}  // namespace Engine
