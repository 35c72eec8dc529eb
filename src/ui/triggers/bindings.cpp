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
        const std::string add = std::string("Add") + entry.first;
        builder.Method(add, [listener](T& self, Callback<> native) { self.Listen(self.*listener, std::move(native)); })
            .Method(std::string("Remove") + entry.first, [listener](T& self) { self.Forget(self.*listener); });
        if constexpr (requires { T::UP; }) {
            builder.Method(
                add,
                [listener](T& self, const ScriptFunction& function, const ScriptTable& receiver, int time) {
                    self.time = time;
                    self.Listen(self.*listener, ScriptHandler{function, receiver});
                },
                Defaults(T::UP));
        } else {
            builder.Method(add, [listener](T& self, const ScriptFunction& function, const ScriptTable& receiver) {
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
    registry.Class<UIManagerUtil, Component>("Velk.UIManagerUtil")
        .StaticField("canvas", &UIManagerUtil::Statics::canvas)
        .Static("IsOnUI", &UIManagerUtil::IsOnUI)
        .Method("WaitForEndOfFrame", &UIManagerUtil::WaitForEndOfFrame)
        .Method("WaitForEndOfFrameCO", &UIManagerUtil::WaitForEndOfFrameCO)
        .Method("GetCaptureScreenShot", &UIManagerUtil::GetCaptureScreenShot);
}

template <class T>
void DeclareValueChanged(ClassBuilder<T>& builder) {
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
        .Method("AddClickListener", &ButtonAdapter::AddClickListener)
        .Method("RemoveClickListener", &ButtonAdapter::RemoveClickListener)
        .Method("SetClickInterval", [](ButtonAdapter& self, float seconds) { self.gate.interval = seconds; });
    DeclareValueAdapter<ToggleAdapter>(registry, "Framework.ToggleAdapter", "toggle")
        .Property(
            "isOn", [](ToggleAdapter& self) { return self.GetControl().IsOn(); },
            [](ToggleAdapter& self, bool isOn) { self.GetControl().SetIsOn(isOn); }, kScripts);
    DeclareValueAdapter<InputFieldAdapter>(registry, "Framework.InputFieldAdapter", "input")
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
        .Static("GetUIRaycasterComponents", &GuideHelper::GetUIRaycasterComponents)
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
        .Method("AddLongPressListener", &UIGuideTrigger::AddLongPressListener)
        .Method("AddClickListener", sets(&UIGuideTrigger::singleClickCallback))
        .Method("AddDoubleClickListener", sets(&UIGuideTrigger::doubleClickCallback))
        .Method("AddBeginDragListener", sets(&UIGuideTrigger::beginDragCallback))
        .Method("AddOnDragListener", sets(&UIGuideTrigger::onDragCallback))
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
