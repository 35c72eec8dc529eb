#pragma once

#include "world/steering/player_steer.h"

namespace Velk {

class JoystickController;

/// Drives a character's capsule straight at a steer target, with no path. It shares the target of a PlayerSteer on
/// its object, or else has one of its own.
class SimpleMove final : public Engine::Component {
public:
    /// Heads for `point` at `scale` times `speed`. Raises before the mover's first frame, when it has no target yet.
    void Move(float scale, Engine::Vector3 point);
    /// Stands still from the next frame on, without gravity.
    void Stop() { scale_ = 0; }

    void SetWalkPath() { graphMask = kWalkGraph; }
    void SetFlyPath() { graphMask = kFlyGraph; }
    /// Moves another object in place of the mover's own.
    void SetControllerTarget(Engine::SceneObject& object);
    void SetJoystickController(JoystickController* controller);

    void Start() override;
    void Update() override;

    float speed = 6;
    float rotationSpeed = 3600;  ///< Degrees a second.
    float minSpeed = 0.8f;       ///< Asked for less, the mover stands still.
    float slowdownDistance = 1;
    /// An x that is not a number stands for the world's gravity.
    Engine::Vector3 gravity = Engine::Vector3::one * std::numeric_limits<float>::quiet_NaN();
    int graphMask = kWalkGraph;  ///< The graphs that the stick keeps the character on.
    Engine::Handle<Engine::Transform> target;
    Engine::Vector3 velocity;  ///< After the latest step.

private:
    void OnDestroy() override;
    Engine::Transform& Body() const { return body_ ? *body_ : GetTransform(); }
    void Step(float wantedSpeed, float deltaTime);
    void Turn(Engine::Vector2 direction, float slowdown, float deltaTime);

    Engine::Handle<Engine::Transform> body_;
    Engine::Handle<Engine::SceneObject> ownTarget_;
    Engine::Handle<JoystickController> joystickController_;
    float scale_ = 0;
    Engine::Vector2 velocity2D_;
    float verticalVelocity_ = 0;
};

}  // namespace Velk
