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
        /// Calls `listener(touch: Velk.TouchEventParam)` at each such touch.
        .Method("AddTouchBeganListener", &Hub::AddTouchBeganListener)
        /// Calls `listener(touch: Velk.TouchEventParam)` at each such touch.
        .Method("AddTouchMovedListener", &Hub::AddTouchMovedListener)
        /// Calls `listener(touch: Velk.TouchEventParam)` at each such touch.
        .Method("AddTouchEndedListener", &Hub::AddTouchEndedListener)
        /// Calls `listener(touch: Velk.TouchEventParam)` at each turn of the mouse wheel.
        .Method("AddScrollWheelListener", &Hub::AddScrollWheelListener)
        /// Calls `listener(touches: Velk.MultiTouchEventParam)` at each such touch of several fingers.
        .Method("AddMultiTouchListener", &Hub::AddMultiTouchListener)
        /// Calls `listener(touches: Velk.MultiTouchEventParam)` at each such touch of several fingers.
        .Method("AddMultiTouchMovedListener", &Hub::AddMultiTouchMovedListener)
        /// Removes the listener `listener(touch: Velk.TouchEventParam)`.
        .Method("RemoveTouchBeganListener", &Hub::RemoveTouchBeganListener)
        /// Removes the listener `listener(touch: Velk.TouchEventParam)`.
        .Method("RemoveTouchMovedListener", &Hub::RemoveTouchMovedListener)
        /// Removes the listener `listener(touch: Velk.TouchEventParam)`.
        .Method("RemoveTouchEndedListener", &Hub::RemoveTouchEndedListener)
        /// Removes the listener `listener(touch: Velk.TouchEventParam)`.
        .Method("RemoveScrollWheelListener", &Hub::RemoveScrollWheelListener)
        /// Removes the listener `listener(touches: Velk.MultiTouchEventParam)`.
        .Method("RemoveMultiTouchListener", &Hub::RemoveMultiTouchListener)
        /// Removes the listener `listener(touches: Velk.MultiTouchEventParam)`.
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
        /// (touch, position, delta)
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
        /// `onMoveStart()`, when a drag of the stick begins.
        .Event("onMoveStart", &Controller::onMoveStart)
        /// `onMove()`, at each frame of a drag.
        .Event("onMove", &Controller::onMove)
        /// `onMoveEnd()`, when the drag ends.
        .Event("onMoveEnd", &Controller::onMoveEnd)
        /// `onMoveSync(x: number, y: number, z: number)`, with the position of the mover's steer target.
        .Event("onMoveSync", &Controller::onMoveSync);
}

void BindPicking(Registry& registry) {
    registry.Class<ClickTrigger, Component>("Velk.ClickTrigger")
        .Method("InvokeRaycast", &ClickTrigger::InvokeRaycast)
        /// `callBack(object: Engine.SceneObject, hit: Engine.RayHit)`, when a touch begins on an object of the
        /// layers.
        .Field("callBack", &ClickTrigger::callBack, kScripts)
        /// `callBack4Move(object: Engine.SceneObject, hit: Engine.RayHit)`, as the touch moves over objects.
        .Field("callBack4Move", &ClickTrigger::callBack4Move, kScripts)
        /// `callBack4End(object: Engine.SceneObject, hit: Engine.RayHit)`, when a touch that stayed put ends on an
        /// object.
        .Field("callBack4End", &ClickTrigger::callBack4End, kScripts)
        .Field("layerMask", &ClickTrigger::layerMask, kScriptsAndContent)
        .Field("layerMask4Move", &ClickTrigger::layerMask4Move, kScriptsAndContent)
        .Field("layerMask4End", &ClickTrigger::layerMask4End, kScriptsAndContent)
        .Field("mainCamera", &ClickTrigger::mainCamera, kScriptsAndContent);
    registry
        .Class<ClickSelf, Component>("Velk.ClickSelf")
        /// `callBack(object: Engine.SceneObject, hit: Engine.RayHit)`, when a touch hits this object.
        .Field("callBack", &ClickSelf::callBack, kScripts)
        .Field("layerMask", &ClickSelf::layerMask, kScripts)
        .Field("mainCamera", &ClickSelf::mainCamera, kScripts);
}

void BindGestures(Registry& registry) {
    registry
        .Class<FingerMove, Component>("Velk.FingerMove")
        /// Calls `handler(direction: Engine.Vector3)` at each swipe, with its direction on the ground as the camera
        /// faces, the receiver first where there is one.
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
    /// The gyroscope's unbiased rotation rate as three numbers.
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
