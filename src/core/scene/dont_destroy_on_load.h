#pragma once

#include "platform/scene/scene_object.h"

namespace Velk {

/// Keeps its scene object across scene loads.
class DontDestroyOnLoad final : public Engine::Component {
public:
    void Awake() override { GetSceneObject().KeepAcrossScenes(); }
};

}  // namespace Velk
