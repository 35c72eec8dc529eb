#pragma once

#include "platform/object/shared.h"
#include "platform/scene/transform.h"

namespace Cameras {

/// The directions in which a camera shakes: any, across, up and down, or in the screen's plane.
enum class ShakeMode { Sphere, Horizonal, Vertical, Screen };

/// What becomes of the flag that a shake has just ended.
enum class ShakeEnd {
    /// The step after the last offset clears it, so that the camera pass can rest again.
    ClearsDoneFlag,
    /// Only the next `Shake` clears it: once any shake has ended, the camera pass runs every frame.
    KeepsDoneFlag,
};

/// Makes the offsets of a camera shake, one for each step.
class Shaker : public Engine::Shared {
public:
    explicit Shaker(ShakeEnd end) : end_(end) {}

    /// The magnitude shrinks by `decreaseRate` in each step, however long the frame, until it is 0.05 or less; a rate
    /// below zero makes it grow as far as a finite number goes. Raises, changing nothing, for a magnitude or a rate
    /// that is not finite.
    void Shake(float lifeTime, float magnitude, ShakeMode mode, float decreaseRate);
    void StepOffset();
    /// Stays true past the end for as long as the done flag stays.
    virtual bool isShaking() const { return restTime_ > 0 || justDone_; }
    /// Ends the shake; the done flag goes only if the shaker clears it.
    void Clear();
    /// Its right and up axes are the directions of all modes but Sphere.
    void SetCameraTransform(Engine::Transform* transform) { cameraTrs_ = transform; }
    Engine::Vector3 Offset() const { return offset_; }

private:
    Engine::Vector3 NextDirection();

    ShakeEnd end_;
    float magnitude_ = 0, decreaseRate_ = 0, restTime_ = 0;
    ShakeMode mode_ = ShakeMode::Sphere;
    bool justDone_ = false;
    Engine::Vector2 signs_;
    Engine::Vector3 offset_;
    Engine::Handle<Engine::Transform> cameraTrs_;
};

}  // namespace Cameras
