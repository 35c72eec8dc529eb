#pragma once

#include "core/scene/scene_object_util.h"
#include "platform/runtime/time.h"

namespace Framework {

/// Destroys its object, as `Framework.SceneObjectUtil.Destroy` does, `duration` seconds of game time after its start.
class AutoDestroyDuration final : public Engine::Component {
public:
    void Start() override { startTime_ = Engine::Time::GameTime(); }
    void Update() override {
        if (Engine::Time::GameTime() >= startTime_ + duration) SceneObjectUtil::Destroy(GetSceneObject());
    }

    float duration = 0.01f;

private:
    float startTime_ = 0;
};

}  // namespace Framework
