#pragma once

#include "core/singletons/singleton_component.h"

namespace Framework {

/// The manager of music and sound effects on the start-up object.
class AudioMgr : public SingletonComponent<AudioMgr> {
protected:
    void Awake() override {
        SingletonComponent::Awake();
        Engine::SceneObject::New("BackgroundMusic", &GetTransform());
    }
};

}  // namespace Framework
