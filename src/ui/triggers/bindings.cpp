#include "ui/triggers/bindings.h"

#include "core/scene/attach.h"
#include "platform/binding/registry.h"
#include "platform/render/camera.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/text.h"
#include "ui/triggers/control_adapters.h"
#include "ui/triggers/global_touch_trigger.h"
#include "ui/triggers/guide.h"
#include "ui/triggers/long_press_trigger.h"
#include "ui/triggers/pointer_triggers.h"
#include "ui/triggers/toggle_widgets.h"
#include "ui/triggers/ui_manager_util.h"

namespace Framework {

using namespace Engine;

namespace {

/// "Add<name>Listener" takes (function, param) or (function, receiver, param).
template <class T, class Owner, class Slot>
void DeclareAdd(ClassBuilder<T>& builder, const std::string& name, Slot Owner::*slot) {
    builder
        /// (fn, param)
        /// (fn, receiver, param)
        /// Calls `fn(event: Engine.PointerEvent|integer, param: any)` at each, with the value given here as `param`;
        /// a long press gives in place of the pointer's event the count of its repeats, from 0. The function replaces
        /// any before it.
        .Method("Add" + name + "Listener", [slot](T& self, typename Slot::Native handler,
                                                  const Value& param) { (self.*slot).Set(std::move(handler), param); })
        .Method("Add" + name + "Listener",
                [slot](T& self, const ScriptFunction& function, const ScriptTable& receiver, const Value& param) {
                    (self.*slot).Set(ScriptHandler{function, receiver}, param);
                });
}

template <class T>
auto Slot(std::string name, PointerSlot T::*slot) {
    return [=](ClassBuilder<T>& builder) {
        DeclareAdd(builder, name, slot);
        builder.Method("Remove" + name + "Listener", [slot](T& self) { (self.*slot).Clear(); });
    };
}

template <class T>
void DeclarePress(ClassBuilder<T>& builder) {
    builder.Method("OnPointerDown", &T::OnPointerDown).Method("OnPointerUp", &T::OnPointerUp);
}

template <class T>
void DeclareDrag(ClassBuilder<T>& builder) {
    builder.Method("OnBeginDrag", &T::OnBeginDrag).Method("OnDrag", &T::OnDrag).Method("OnEndDrag", &T::OnEndDrag);
}

template <class T>
void DeclareLongPress(Registry& registry, std::string_view name) {
    auto builder = registry.Class<T, Component>(name);
    DeclareAdd(builder, "LongPress", &T::longPressHandler);
    builder.With(kGet)
        .With(DeclarePress<T>)
        .Method("SetTriggerTime", &T::SetTriggerTime)
        .Method("RemoveLongPressListener", &T::RemoveLongPressListener);
}

void BindPointerTriggers(Registry& registry) {
    registry.Class<UIClickTrigger, Component>("Framework.UIClickTrigger")
        .With(kGet)
        .With(Slot("Click", &UIClickTrigger::clickHandler))
        .With(Slot("ClickDown", &UIClickTrigger::clickDownHandler))
        .With(Slot("ClickUp", &UIClickTrigger::clickUpHandler))
        .With(DeclarePress<UIClickTrigger>)
        .Method("OnPointerClick", &UIClickTrigger::OnPointerClick)
        .Method("SetClickInterval", [](UIClickTrigger& self, float seconds) { self.gate.interval = seconds; });
    registry.Class<UIDragTrigger, Component>("Framework.UIDragTrigger")
        .With(kGet)
        .With(Slot("BeginDrag", &UIDragTrigger::beginDragHandler))
        .With(Slot("Drag", &UIDragTrigger::dragHandler))
        .With(Slot("EndDrag", &UIDragTrigger::endDragHandler))
        .With(DeclareDrag<UIDragTrigger>);
    DeclareLongPress<UILongPressTrigger>(registry, "Framework.UILongPressTrigger");
    DeclareLongPress<Velk::UILongPressTrigger>(registry, "Velk.UILongPressTrigger");

    registry.Class<TriggerParam, Component>("Framework.TriggerParam")
        .With(kGet)
        .Field("numberParam", &TriggerParam::numberParam, kScriptsAndContent)
        .Field("stringParam", &TriggerParam::stringParam, kScriptsAndContent);
    registry.Class<ClickUpTrigger, Component>("ClickUpTrigger", kContent);
}

template <class T>
void DeclareDetector(ClassBuilder<T>& builder) {
    using Statics = typename T::Statics;
    builder.With(kGet)
        .template StaticField<Handle<Canvas>, Statics>("uiCanvas", &Statics::uiCanvas)
        .template StaticField<Handle<Camera>, Statics>("uiCamera", &Statics::uiCamera);
    for (const auto& entry : {std::pair{"GlobalListener", &T::global}, {"IgnoreTargetListener", &T::ignoreTarget}}) {
        const auto listener = entry.second;
        /// (fn)
        /// Calls `fn(x: number, y: number, hits: Engine.RaycastResult[]?)` at each touch's end (or start, as `time`
        /// says): the screen point, and for a touch outside the object, what the UI's ray hit. The form with a
        /// receiver hands it first, also when it is nil; the form without one calls `fn` with nothing.
        builder
            .Method("Add" + std::string(entry.first),
                    [listener](T& self, Callback<> native) { self.Listen(self.*listener, std::move(native)); })
            .Method(std::string("Remove") + entry.first, [listener](T& self) { self.Forget(self.*listener); });
        if constexpr (requires { T::UP; }) {
            /// (fn, receiver, time)
            builder.Method(
                "Add" + std::string(entry.first),
                [listener](T& self, const ScriptFunction& function, const ScriptTable& receiver, int time) {
                    self.time = time;
                    self.Listen(self.*listener, ScriptHandler{function, receiver});
                },
                Defaults(T::UP));
        } else {
            /// (fn, receiver)
            builder.Method("Add" + std::string(entry.first),
                           [listener](T& self, const ScriptFunction& function, const ScriptTable& receiver) {
                               self.Listen(self.*listener, ScriptHandler{function, receiver});
                           });
        }
    }
}

void BindScreenWide(Registry& registry) {
    using GameDetector = Velk::UIGlobalTouchTrigger;
    using Velk::UIManagerUtil;
    registry.Class<UIGlobalTouchTrigger, Component>("Framework.UIGlobalTouchTrigger")
        .With(DeclareDetector<UIGlobalTouchTrigger>);
    registry.Class<GameDetector, Component>("Velk.UIGlobalTouchTrigger")
        .With(DeclareDetector<GameDetector>)
        .Constant("UP", GameDetector::UP)
        .Constant("DOWN", GameDetector::DOWN)
        .StaticField("graphicRaycaster", &GameDetector::Statics::graphicRaycaster)
        .StaticField("eventSystem", &GameDetector::Statics::eventSystem);
    /// Calls at the end of a frame, with or without a picture of the screen, and whether a point is on the UI.
    registry.Class<UIManagerUtil, Component>("Velk.UIManagerUtil")
        .StaticField("canvas", &UIManagerUtil::Statics::canvas)
        .Static("IsOnUI", &UIManagerUtil::IsOnUI)
        /// Calls `fn()` at the end of this frame.
        .Method("WaitForEndOfFrame", &UIManagerUtil::WaitForEndOfFrame)
        /// A function to run as a routine, which waits for the end of a frame and then calls `fn()` once.
        .Method("WaitForEndOfFrameCO", &UIManagerUtil::WaitForEndOfFrameCO)
        /// Calls `fn(screen: Engine.Texture2D?)` at the end of this frame: with what the screen shows when
        /// `needCapture` is true, else with nothing.
        .Method("GetCaptureScreenShot", &UIManagerUtil::GetCaptureScreenShot);
}

template <class T>
void DeclareValueChanged(ClassBuilder<T>& builder) {
    /// Calls `fn(value: any)` with the control's new value, the receiver first where there is one: the class says
    /// what the value is. The function replaces any before it.
    builder.Method("AddOnValueChanged", &T::AddOnValueChanged).Method("RemoveOnValueChanged", &T::RemoveOnValueChanged);
}

template <class T>
ClassBuilder<T> DeclareValueAdapter(Registry& registry, std::string_view name, std::string_view control) {
    return registry.Class<T, Component>(name)
        .With(kGetAndGetFrom)
        .With(DeclareValueChanged<T>)
        .ReadOnly(control, &T::FindControl);
}

void BindAdapters(Registry& registry) {
    registry.Class<ButtonAdapter, Component>("Framework.ButtonAdapter")
        .With(kGetAndGetFrom)
        .ReadOnly("btn", &ButtonAdapter::FindControl)
        /// Calls `fn()` at each click that the interval lets through, the receiver first where there is one.
        .Method("AddClickListener", &ButtonAdapter::AddClickListener)
        .Method("RemoveClickListener", &ButtonAdapter::RemoveClickListener)
        .Method("SetClickInterval", [](ButtonAdapter& self, float seconds) { self.gate.interval = seconds; });
    DeclareValueAdapter<ToggleAdapter>(registry, "Framework.ToggleAdapter", "toggle")
        .Property(
            "isOn", [](ToggleAdapter& self) { return self.GetControl().IsOn(); },
            [](ToggleAdapter& self, bool isOn) { self.GetControl().SetIsOn(isOn); }, kScripts);
    DeclareValueAdapter<InputFieldAdapter>(registry, "Framework.InputFieldAdapter", "input")
        /// Calls `fn(text: string)` when editing ends, the receiver first where there is one.
        .Method("AddOnEndEdit", &InputFieldAdapter::AddOnEndEdit)
        .Method("RemoveOnEndEdit", &InputFieldAdapter::RemoveOnEndEdit)
        .Method("GetText", [](InputFieldAdapter& self) { return self.GetControl().GetText(); })
        .Method("SetText", [](InputFieldAdapter& self, std::string_view text) { self.GetControl().SetText(text); })
        .Method("SetCharacterLimit", &InputFieldAdapter::SetCharacterLimit);
    DeclareValueAdapter<ScrollRectAdapter>(registry, "Framework.ScrollRectAdapter", "scrollRect");
    DeclareValueAdapter<SliderAdapter>(registry, "Framework.SliderAdapter", "slider")
        .Method("GetValue", [](SliderAdapter& self) { return self.GetControl().GetValue(); })
        .Method("SetValue", [](SliderAdapter& self, float value) { return self.GetControl().SetValue(value), value; });
}

void BindToggleWidgets(Registry& registry) {
    using namespace Velk;
    registry.Class<UISwitch, Component>("Framework.UISwitch")
        .With(kGetAndGetFrom)
        .With(DeclareValueChanged<UISwitch>)
        .Method("GetValue", &UISwitch::GetValue);
    registry.Class<UITabGroup, Component>("Framework.UITabGroup")
        .With(kGetAndGetFrom)
        .Property("CurSelectIndex", &UITabGroup::CurSelectIndex, &UITabGroup::SetCurSelectIndex, kScripts)
        /// Calls `fn(index: integer)` when another tab is chosen, from 0, the receiver first where there is one.
        .Method("AddOnSelectIndex",
                [](UITabGroup& self, const ScriptFunction& function, const ScriptTable& receiver) {
                    self.handlerEntry = {{}, {function, receiver}};
                })
        .Method("RemoveOnSelect", [](UITabGroup& self) { self.handlerEntry = {}; });
    registry.Class<ToggleGroupAdapter, Component>("Velk.ToggleGroupAdapter")
        .With(kGet)
        .With(DeclareValueChanged<ToggleGroupAdapter>)
        .Property("index", &ToggleGroupAdapter::Index, &ToggleGroupAdapter::SetIndex, kScripts);

    registry.Class<SingleFingerToggle, Toggle>("Velk.SingleFingerToggle", kContent);
    registry.Class<IgnoreValueDropdown, Dropdown>("Velk.IgnoreValueDropdown", kContent)
        .Property("value", &Dropdown::GetValue, &IgnoreValueDropdown::AssignValue, kScripts);
    registry.Class<UIToggleColorByState, Component>("Velk.UIToggleColorByState", kContent)
        .Field("targetText", &UIToggleColorByState::targetText, kContent)
        .Field("colForOnState", &UIToggleColorByState::colForOnState, kContent)
        .Field("colForOffState", &UIToggleColorByState::colForOffState, kContent);
    registry.Class<UIToggleNodesByState, Component>("Velk.UIToggleNodesByState", kContent)
        .Field("nodeOn", &UIToggleNodesByState::nodeOn, kContent)
        .Field("nodeOff", &UIToggleNodesByState::nodeOff, kContent);
}

void BindGuide(Registry& registry) {
    using namespace Velk::Guide;
    registry.StaticClass("Velk.Guide.GuideHelper")
        .Static("GeneralMarkTexture",
                [](int width, int height) -> Texture2D& { return Create<Texture2D>(width, height); })
        /// Calls `fn(hits: Engine.RaycastResult[])` with what the canvas's ray hits at the event's point, nearest
        /// first; not at all for a canvas without a raycaster.
        .Static("GetUIRaycasterComponents", &GuideHelper::GetUIRaycasterComponents)
        /// Calls `fn(control: Engine.Component?)` with the control of the type on the first object hit outside the
        /// guide view, nil when that object has none.
        .Static("GetUIRaycastComponentOutGuideView", &GuideHelper::GetUIRaycastComponentOutGuideView)
        .Static("GenerateRootPath", [](const Transform& transform) { return transform.Path(); })
        .Static("RectTransformToScreenPos", &GuideHelper::RectTransformToScreenPos)
        .Static("RectangleToLocalPointInRectangle", &GuideHelper::RectangleToLocalPointInRectangle);

    const auto sets = [](ScriptFunction UIGuideTrigger::*field) {
        return [field](UIGuideTrigger& self, const ScriptFunction& function) { self.*field = function; };
    };
    registry.Class<UIGuideTrigger, Component>("Velk.Guide.UIGuideTrigger")
        .With(kGet)
        .With(DeclarePress<UIGuideTrigger>)
        .With(DeclareDrag<UIGuideTrigger>)
        .Method("OnPointerClick", &UIGuideTrigger::OnPointerClick)
        .Method("SetLongPressInterval", &UIGuideTrigger::SetLongPressInterval)
        /// Calls `fn(index: integer)` once the press has lasted the interval, from 1, and `pointUp(event:
        /// Engine.PointerEvent)` when the finger of a long press lifts.
        .Method("AddLongPressListener", &UIGuideTrigger::AddLongPressListener)
        /// (fn)
        /// Calls `fn()` at a single click.
        .Method("AddClickListener", sets(&UIGuideTrigger::singleClickCallback))
        /// (fn)
        /// Calls `fn()` at a second click within the interval of a double click.
        .Method("AddDoubleClickListener", sets(&UIGuideTrigger::doubleClickCallback))
        /// (fn)
        /// Calls `fn()` when a drag begins.
        .Method("AddBeginDragListener", sets(&UIGuideTrigger::beginDragCallback))
        /// (fn)
        /// Calls `fn()` at each move of a drag.
        .Method("AddOnDragListener", sets(&UIGuideTrigger::onDragCallback))
        /// (fn)
        /// Calls `fn()` when a drag ends.
        .Method("AddEndDragListener", sets(&UIGuideTrigger::endDragCallback))
        .Method("RemoveAllListener", &UIGuideTrigger::RemoveAllListener);
}

}  // namespace

void BindUiTriggers(Registry& registry) {
    BindPointerTriggers(registry);
    BindScreenWide(registry);
    BindAdapters(registry);
    BindToggleWidgets(registry);
    BindGuide(registry);
}

}  // namespace Framework
