#pragma once

#include "platform/object/shared.h"
#include "platform/scene/transform.h"

namespace Cameras {

enum class ShakeMode { Sphere, Horizonal, Vertical, Screen };

/// Makes the offsets of a camera shake, one for each step.
class Shaker : public Engine::Shared {
public:
    /// The magnitude shrinks by `decreaseRate` in each step, however long the frame, until it is 0.05 or less.
    void Shake(float lifeTime, float magnitude, ShakeMode mode, float decreaseRate);
    void StepOffset();
    /// Stays true for one step past the end: the step that takes the last offset away.
    virtual bool isShaking() const { return restTime_ > 0 || justDone_; }
    void Clear();
    /// Its right and up axes are the directions of all modes but Sphere.
    void SetCameraTransform(Engine::Transform* transform) { cameraTrs_ = transform; }
    Engine::Vector3 Offset() const { return offset_; }

private:
    Engine::Vector3 NextDirection();

    float magnitude_ = 0, decreaseRate_ = 0, restTime_ = 0;
    ShakeMode mode_ = ShakeMode::Sphere;
    bool justDone_ = false;
    Engine::Vector2 signs_;
    Engine::Vector3 offset_;
    Engine::Handle<Engine::Transform> cameraTrs_;
};

}  // namespace Cameras
