#pragma once

#include "platform/ui/rects/ui_component.h"

namespace Engine {
class Canvas;
class Dropdown;
class InputField;
class ScrollView;
class Slider;
}  // namespace Engine

// Ready-made UI for tests and benchmarks. An `area` is measured from the lower-left corner of the parent, so under an
// overlay canvas it is in screen pixels.
namespace Testing {

/// An overlay canvas named "Canvas", with a raycaster, and an event system on the same object.
Engine::Canvas& MakeCanvas();

/// An element on the UI layer, with its pivot in the middle.
Engine::RectTransform& AddRect(const Engine::Component& parent, std::string name, Engine::Rect area);

template <class T>
T& AddElement(const Engine::Component& parent, std::string name, Engine::Rect area) {
    return AddRect(parent, std::move(name), area).GetSceneObject().AddComponent<T>();
}

/// A masked view with a child "Content" whose pivot and anchors are at the top left.
Engine::ScrollView& AddScrollView(const Engine::Component& parent, Engine::Rect area, Engine::Vector2 contentSize);
/// With "Fill" and "Handle Slide Area/Handle", which is 20 wide.
Engine::Slider& AddSlider(const Engine::Component& parent, Engine::Rect area);
/// With "Placeholder" and "Text".
Engine::InputField& AddInputField(const Engine::Component& parent, Engine::Rect area);

/// Gives a dropdown of any class an image, "Label" and "Template/Content/Item": items are 20 high, right below it.
void FurnishDropdown(Engine::Dropdown& dropdown);

}  // namespace Testing
