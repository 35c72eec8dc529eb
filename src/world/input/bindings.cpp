#include "world/input/bindings.h"

#include "platform/binding/registry.h"
#include "world/input/touch_dispatcher.h"
#include "world/input/touch_util.h"

namespace Velk {

using namespace Engine;

namespace {

void BindTouchRecords(Registry& registry) {
    using enum TouchEventType;
    registry.Enum<TouchEventType>("Velk.TouchEventType", {{"TouchBegan", TouchBegan},
                                                          {"TouchMoved", TouchMoved},
                                                          {"TouchStationary", TouchStationary},
                                                          {"TouchEnded", TouchEnded},
                                                          {"MultiTouchMoved", MultiTouchMoved},
                                                          {"MultiTouch", MultiTouch},
                                                          {"ScrollWheel", ScrollWheel}});
    registry.Class<TouchEventParam>("Velk.TouchEventParam")
        .Constructor<>()
        .Field("fingerId", &TouchEventParam::fingerId, kScripts)
        .Field("position", &TouchEventParam::position, kScripts)
        .Field("deltaPosition", &TouchEventParam::deltaPosition, kScripts)
        .Field("eventType", &TouchEventParam::eventType, kScripts)
        .ReadOnly("IsOnUI", &TouchEventParam::IsOnUI)
        .ReadOnly("SqrAmassOffset", &TouchEventParam::SqrAmassOffset)
        .ReadOnly("SqrTotalOffset", &TouchEventParam::SqrTotalOffset);
    registry.Class<MultiTouchEventParam>("Velk.MultiTouchEventParam")
        .Field("mainFingerId", &MultiTouchEventParam::mainFingerId, kScripts)
        .ReadOnly("TouchCount", &MultiTouchEventParam::TouchCount)
        .ReadOnly("IsOnUI", &MultiTouchEventParam::IsOnUI)
        .Method("GetTouch", &MultiTouchEventParam::GetTouch)
        .Method("GetTouchByFingerId", &MultiTouchEventParam::GetTouchByFingerId);
}

void BindHub(Registry& registry) {
    using Hub = TouchDispatcher;
    registry.Class<Hub, Component>("Velk.TouchDispatcher")
        .With(kSceneSingletonMembers)
        .Method("AddTouchBeganListener", &Hub::AddTouchBeganListener)
        .Method("AddTouchMovedListener", &Hub::AddTouchMovedListener)
        .Method("AddTouchEndedListener", &Hub::AddTouchEndedListener)
        .Method("AddScrollWheelListener", &Hub::AddScrollWheelListener)
        .Method("AddMultiTouchListener", &Hub::AddMultiTouchListener)
        .Method("AddMultiTouchMovedListener", &Hub::AddMultiTouchMovedListener)
        .Method("RemoveTouchBeganListener", &Hub::RemoveTouchBeganListener)
        .Method("RemoveTouchMovedListener", &Hub::RemoveTouchMovedListener)
        .Method("RemoveTouchEndedListener", &Hub::RemoveTouchEndedListener)
        .Method("RemoveScrollWheelListener", &Hub::RemoveScrollWheelListener)
        .Method("RemoveMultiTouchListener", &Hub::RemoveMultiTouchListener)
        .Method("RemoveMultiTouchMovedListener", &Hub::RemoveMultiTouchMovedListener)
        .Method("SetEnable", &Hub::SetEnable)
        .Method("Release", &Hub::Release)
        .ReadOnly("TouchCount", &Hub::TouchCount)
        .Method("GetKey", &Hub::GetKey)
        .Method("GetKeyDown", &Hub::GetKeyDown)
        .Method("GetKeyUp", &Hub::GetKeyUp)
        .Method("GetAxis", &Hub::GetAxis)
        .Method("GetIsMobile", &Hub::GetIsMobile)
        .Method("RaiseEvent", &Hub::RaiseEvent)
        .Method("RaiseMultiEvent", &Hub::RaiseMultiEvent)
        .Method("RaiseTouchEndEvent", &Hub::RaiseTouchEndEvent);
    registry.StaticClass("Framework.TouchUtil")
        .Static("IsTouchDownInScene", &Framework::TouchUtil::IsTouchDownInScene)
        .Static("IsTouchUpInScene", &Framework::TouchUtil::IsTouchUpInScene);
}

}  // namespace

void BindWorldInput(Registry& registry) {
    BindTouchRecords(registry);
    BindHub(registry);
}

}  // namespace Velk
