/*
 * Connects the panel's buttons and the floating button to the console window. Start finds the
 * controls and adds the click handlers, which then act on the console; the console in turn decides
 * which parts are active. The panel's handlers use the console reference unchecked, so it must be
 * set before a click.
 */
#include "core/console/console_controls.h"

#include "core/scene/scene_object_util.h"
#include "core/settings/local_storage.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/rects/screen_space.h"

namespace RuntimeConsole {

using Engine::Button;
using Framework::LocalStorage;

template <class T>
T& ControlPanel::RequireChild(std::string_view name) const {
    T* part = Framework::SceneObjectUtil::FindChildComponent<T>(GetSceneObject(), name);
    if (!part)
        throw Engine::Error("the console's panel has no child '{}' with a {}", name, Engine::TypeName(typeid(T)));
    return *part;
}

void ControlPanel::Start() {
    filterRegexInput_ = RequireChild<Engine::InputField>("FilterRegex");
    // This only fills the field; the stored filter takes effect once Setfilter runs.
    filterRegexInput_->SetText(LocalStorage::Instance().GetString(StoreKey));
    RequireChild<Button>("Close").onClick.Add({this, &ControlPanel::Close});
    RequireChild<Button>("Clear").onClick.Add({this, &ControlPanel::Clearlog});
    RequireChild<Button>("Filter").onClick.Add({this, &ControlPanel::Setfilter});
    RequireChild<Button>("ClearRegex").onClick.Add({this, &ControlPanel::ClearRegex});
}

void ControlPanel::Setfilter() {
    // SetFilter raises for a bad expression, so calling it first keeps such text out of the
    // storage.
    console->SetFilter(filterRegexInput_->GetText());
    LocalStorage::Instance().SetString(StoreKey, filterRegexInput_->GetText());
}

void ControlPanel::ClearRegex() {
    // The stored expression is left alone and fills the field again at the next start.
    filterRegexInput_->SetText("");
    console->SetFilter("");
}

void ControlPanel::ClearLogin() {
    LocalStorage::Instance().SetString("userName", "");
    LocalStorage::Instance().SetString("userPassword", "");
}

void FloatButton::Start() {
    Engine::Handle<Button>(GetComponent<Button>())->onClick.Add({this, &FloatButton::onClick});
}

void FloatButton::onClick() {
    // A click that arrives before OnEndDrag belongs to the drag and must not open the console.
    if (!dragging_ && console) console->SetShowing(true);
}

void FloatButton::SetDraggedPosition(const Engine::PointerEvent& event, bool dragging) {
    dragging_ = dragging;
    const auto point = Engine::ScreenSpace::ToWorldPoint(GetRectTransform(), event.position, event.PressCamera());
    // If the pointer gives no world point, the button stays where it is.
    if (point) GetTransform().SetPosition(*point);
}

}  // namespace RuntimeConsole
