#pragma once

#include "platform/binding/callback.h"
#include "platform/scene/transform.h"

namespace Engine {
class Camera;
}

namespace Velk {

class Joystick;
class PlayerSteer;
class SimpleMove;
class TouchEventParam;

/// Lets a stick drive a character, as seen from a camera and kept on the character's graph. For the length of a drag
/// it takes the character from its PlayerSteer and gives it to its SimpleMove.
class JoystickController final : public Engine::Component {
public:
    Engine::Handle<Joystick> GetJoystick() const;
    void SetJoystick(Engine::Handle<Joystick> joystick);
    // These three raise without a stick.
    bool IsActivated() const;
    void SetActivated(bool activated);
    void EndJoystick();
    /// Starts a press with a touch that began elsewhere.
    void SetJoystickTouchBegan(TouchEventParam& touch);

    /// Takes a character, with its agent and its mover.
    void SetTarget(Engine::Transform* character);
    /// Follows another body, with the agent and the mover that it has.
    void SetTargetGo(Engine::Transform* character) { target = character; }

    void Awake() override;
    void Start() override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override;

    Engine::Handle<Engine::Transform> target;
    Engine::Handle<Engine::Camera> mainCamera;  ///< The scene's main camera unless set.
    float distance = 0.5f;                      ///< How far ahead of the character the mover is sent.
    float syncThreshold = 6;                    ///< Real seconds times distance moved, between reports.
    float degree = 45;                          ///< For the scripts.

    Engine::CallbackList<> onMoveStart, onMove, onMoveEnd;
    /// The position of the mover's steer target: now and then during a drag, and always at its end.
    Engine::CallbackList<float, float, float> onMoveSync;

private:
    void Subscribe();
    void Unsubscribe();
    void OnMoveStart();
    void OnMove(Engine::Vector2 stick);
    void OnMoveEnd();
    bool HasMover() const;
    Engine::Vector3 PointAhead(Engine::Vector2 stick) const;
    void MoveSync(bool force);
    void MarkSync();

    Engine::Handle<Joystick> joystick_;
    Engine::Handle<PlayerSteer> agent_;
    Engine::Handle<SimpleMove> mover_;
    double lastSyncTime_ = 0;
    Engine::Vector3 lastSyncPosition_;
};

}  // namespace Velk
