#include "world/input/bindings.h"

#include "platform/binding/registry.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "world/input/finger_move.h"
#include "world/input/joystick.h"
#include "world/input/joystick_controller.h"
#include "world/input/scene_picking.h"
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

void BindStick(Registry& registry) {
    registry.Class<Joystick, Component>("Velk.Joystick", kContent)
        .Field("thumb", &Joystick::thumb, kContent)
        .Field("radius", &Joystick::radius, kContent);

    using Controller = JoystickController;
    registry.Class<Controller, Component>("Velk.JoystickController")
        .Property("joystick", &Controller::GetJoystick, &Controller::SetJoystick, kScriptsAndContent)
        .Property("activated", &Controller::IsActivated, &Controller::SetActivated, kScripts)
        .Property(
            "Target", [](Controller& self) { return self.target; }, &Controller::SetTarget, kScripts)
        .Field("target", &Controller::target, kContent)
        .Field("mainCamera", &Controller::mainCamera, kContent)
        .Field("syncThreshold", &Controller::syncThreshold, kContent)
        .Field("distance", &Controller::distance, kScriptsAndContent)
        .Field("degree", &Controller::degree, kScriptsAndContent)
        .Method("SetTargetGo", &Controller::SetTargetGo)
        .Method("SetJoystickTouchBegan", &Controller::SetJoystickTouchBegan)
        .Method("EndJoystick", &Controller::EndJoystick)
        .Event("onMoveStart", &Controller::onMoveStart)
        .Event("onMove", &Controller::onMove)
        .Event("onMoveEnd", &Controller::onMoveEnd)
        .Event("onMoveSync", &Controller::onMoveSync);
}

void BindPicking(Registry& registry) {
    registry.Class<ClickTrigger, Component>("Velk.ClickTrigger")
        .Method("InvokeRaycast", &ClickTrigger::InvokeRaycast)
        .Field("callBack", &ClickTrigger::callBack, kScripts)
        .Field("callBack4Move", &ClickTrigger::callBack4Move, kScripts)
        .Field("callBack4End", &ClickTrigger::callBack4End, kScripts)
        .Field("layerMask", &ClickTrigger::layerMask, kScriptsAndContent)
        .Field("layerMask4Move", &ClickTrigger::layerMask4Move, kScriptsAndContent)
        .Field("layerMask4End", &ClickTrigger::layerMask4End, kScriptsAndContent)
        .Field("mainCamera", &ClickTrigger::mainCamera, kScriptsAndContent);
    registry.Class<ClickSelf, Component>("Velk.ClickSelf")
        .Field("callBack", &ClickSelf::callBack, kScripts)
        .Field("layerMask", &ClickSelf::layerMask, kScripts)
        .Field("mainCamera", &ClickSelf::mainCamera, kScripts);
}

void BindGestures(Registry& registry) {
    registry.Class<FingerMove, Component>("Velk.FingerMove")
        .Method("AddListener", &FingerMove::AddListener, Defaults(nullptr))
        .Method("RemoveListener", &FingerMove::RemoveListener)
        .Field("moveDistScreenRatio", &FingerMove::moveDistScreenRatio, kScriptsAndContent)
        .Field("beginAngle", &FingerMove::beginAngle, kScriptsAndContent)
        .Field("areaSplitCount", &FingerMove::areaSplitCount, kScriptsAndContent)
        .Field("resultInclinedToLargerAngle", &FingerMove::resultInclinedToLargerAngle, kScriptsAndContent);

    const auto rotationRate = [](Gyroscope& gyroscope) {
        const Vector3 rate = gyroscope.RotationRate();
        return std::tuple(rate.x, rate.y, rate.z);
    };
    registry.StaticClass("Velk.GyroscopeExtensionMethods").Static("GetRotationRateUnbiasedXYZ", rotationRate);
    registry.Extend<Gyroscope>().Method("GetRotationRateUnbiasedXYZ", rotationRate);
}

}  // namespace

void BindWorldInput(Registry& registry) {
    BindTouchRecords(registry);
    BindHub(registry);
    BindStick(registry);
    BindPicking(registry);
    BindGestures(registry);
}

}  // namespace Velk
