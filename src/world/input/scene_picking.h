#pragma once

#include "platform/physics/physics.h"
#include "world/input/touch_dispatcher.h"

namespace Engine {
class Camera;
}

// The callbacks of both components get the object that was hit, and the hit.
namespace Velk {

/// Tells the scripts what a single finger, off the UI, comes down on, moves over and clicks.
class ClickTrigger final : public FingerListener {
public:
    /// Picks at the mouse position with `layerMask` and, on a hit, reports both a press and a click.
    bool InvokeRaycast();

    void OnTouchBegan(TouchEventParam& touch) override;
    void OnTouchMove(TouchEventParam& touch) override;
    /// A click is a lift on the object first touched, the ground aside, or within 5 pixels of the press.
    void OnTouchEnd(TouchEventParam& touch) override;
    void Awake() override;
    /// A camera of the same scene may wake after this component.
    void Start() override { Awake(); }

    Engine::Handle<Engine::Camera> mainCamera;  ///< The scene's main camera unless set.
    Engine::LayerMask layerMask, layerMask4Move, layerMask4End;
    Engine::ScriptFunction callBack, callBack4Move, callBack4End;

private:
    std::optional<Engine::RayHit> CheckCondition(const TouchEventParam& touch, Engine::LayerMask mask) const;

    Engine::Handle<Engine::SceneObject> beganHit_;
};

/// Tells the scripts when a press, off the UI, lands on its own object.
class ClickSelf final : public Engine::Component {
public:
    void Awake() override { layerMask = Engine::LayerMask::Of(GetSceneObject().Layer()); }
    void Start() override;
    void Update() override;

    Engine::ScriptFunction callBack;
    Engine::LayerMask layerMask;
    Engine::Handle<Engine::Camera> mainCamera;  ///< The scene's main camera unless set.
};

}  // namespace Velk
