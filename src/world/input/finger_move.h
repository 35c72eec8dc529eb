#pragma once

#include "platform/scene/transform.h"
#include "platform/script/script_ref.h"

namespace Velk {

/// Turns a one-finger swipe into a level direction in the world, as seen from a camera; once for each touch.
class FingerMove final : public Engine::Component {
public:
    static constexpr float DEFAULT_DIST_THRESHOLD_RATIO = 0.16f;

    /// Replaces the listener, and works out the length of a swipe from the ratio as it is now.
    void AddListener(Engine::Transform& camera, Engine::ScriptFunction handler, Engine::ScriptTable receiver);
    void RemoveListener();

    void Awake() override;
    void Update() override;

    /// The length of a swipe, in diagonals of the camera's picture: far too long until it is set.
    float moveDistScreenRatio = 30;
    // For the scripts.
    int beginAngle = 0, areaSplitCount = 6;
    bool resultInclinedToLargerAngle = true;

private:
    void OnDestroy() override { RemoveListener(); }

    Engine::Handle<Engine::Transform> baseCamera_;
    Engine::ScriptHandler handler_;
    float moveDistThreshold_ = 100;
    Engine::Vector2 startPosition_;
    bool isLocked_ = false;
};

}  // namespace Velk
