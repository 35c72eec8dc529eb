/*
 * Builds small trees of UI objects with fixed names, colours and sizes that tests can rely on.
 * AddRect places a plain rectangle and the AddElement template puts a component on it; the other
 * builders stack these and then hand the parts to the control. Parents come before children, as
 * each new object is attached on creation.
 */
#include "support/ui_builder.h"

#include "platform/scene/layers.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/mask.h"
#include "platform/ui/graphics/text.h"

namespace Testing {

using namespace Engine;

namespace {

template <class T>
T& AddStretched(const Component& parent, std::string name, Color color) {
    T& graphic = AddElement<T>(parent, std::move(name), {});
    graphic.GetRectTransform().Stretch();
    graphic.SetColor(color);
    return graphic;
}

Text& AddLabel(const Component& parent, std::string name) {
    Text& label = AddStretched<Text>(parent, std::move(name), Color::black);
    label.SetAlignment(Alignment::MiddleLeft);
    return label;
}

ScrollView& MakeScrollable(Image& view, Vector2 contentSize) {
    view.GetSceneObject().AddComponent<Mask>();
    auto& scroll = view.GetSceneObject().AddComponent<ScrollView>();
    // The area's position here is provisional: AddRect measures from the lower left, and the next
    // three lines pin the content to the top left of the view.
    scroll.content = AddRect(view, "Content", {0, 0, contentSize.x, contentSize.y});
    scroll.content->SetAnchors({0, 1}, {0, 1});
    scroll.content->SetPivot({0, 1});
    scroll.content->SetAnchoredPosition({});
    return scroll;
}

}  // namespace

Canvas& MakeCanvas() {
    SceneObject& object = SceneObject::New("Canvas");
    object.SetLayer(kUiLayer);
    auto& canvas = object.AddComponent<Canvas>();
    object.AddComponent<GraphicRaycaster>();
    object.AddComponent<EventSystem>();
    return canvas;
}

RectTransform& AddRect(const Component& parent, std::string name, Rect area) {
    SceneObject& object = SceneObject::New(std::move(name), &parent.GetTransform());
    object.SetLayer(kUiLayer);
    RectTransform& rect = RectTransform::Of(object);
    // Both anchors go to the parent's lower-left corner first, because offsets count from the
    // anchors. An area of {10, 20, 100, 50} then has the offsets (10, 20) and (110, 70).
    rect.SetAnchors({}, {});
    rect.SetOffsets(area.Min(), area.Max());
    return rect;
}

ScrollView& AddScrollView(const Component& parent, Rect area, Vector2 contentSize) {
    return MakeScrollable(AddElement<Image>(parent, "Scroll View", area), contentSize);
}

Slider& AddSlider(const Component& parent, Rect area) {
    auto& slider = AddElement<Image>(parent, "Slider", area).GetSceneObject().AddComponent<Slider>();
    slider.SetFillRect(&AddStretched<Image>(slider, "Fill", {0, 1, 0}).GetRectTransform());
    RectTransform& track = AddRect(slider, "Handle Slide Area", {});
    track.Stretch();
    RectTransform& handle = AddStretched<Image>(track, "Handle", {0, 0, 1}).GetRectTransform();
    // Across the stretched track, a size delta of zero keeps the handle as high as the track.
    handle.SetSizeDelta({20, 0});
    slider.SetHandleRect(&handle);
    return slider;
}

InputField& AddInputField(const Component& parent, Rect area) {
    auto& field = AddElement<Image>(parent, "Input Field", area).GetSceneObject().AddComponent<InputField>();
    // The placeholder and the text are two labels of the same extent, told apart by their names.
    Text& placeholder = AddLabel(field, "Placeholder");
    placeholder.SetText("Type here");
    field.SetPlaceholder(&placeholder);
    field.SetTextComponent(&AddLabel(field, "Text"));
    return field;
}

void FurnishDropdown(Dropdown& dropdown) {
    // The width is read once, so the dropdown must have its size before this call; a later resize
    // reaches neither the template nor the item.
    const float width = dropdown.GetRectTransform().LocalRect().width;
    dropdown.GetSceneObject().AddComponent<Image>();
    dropdown.SetCaptionText(&AddLabel(dropdown, "Label"));

    auto& list = AddElement<Image>(dropdown, "Template", {});
    // The template is a pattern for the list, and is switched off so that it doesn't show by
    // itself.
    list.GetSceneObject().SetActive(false);
    dropdown.listTemplate = list.GetRectTransform();
    dropdown.listTemplate->SetPivot({0.5f, 1});
    // The anchors are at the dropdown's lower-left corner, so for a width of 160 the template
    // spans from (0, -100) to (160, 0), directly below the dropdown.
    dropdown.listTemplate->SetOffsets({0, -100}, {width, 0});

    // The content is as large as the one item, which therefore fills it exactly.
    auto& item = AddElement<Toggle>(*MakeScrollable(list, {width, 20}).content, "Item", {0, 0, width, 20});
    item.SetCheckmark(&AddStretched<Image>(item, "Checkmark", {1, 1, 0}));
    // This label has the caption's name but sits under the item, so a search by name must start
    // from the right parent.
    AddLabel(item, "Label");
}

}  // namespace Testing
