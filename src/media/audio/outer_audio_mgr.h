#pragma once

#include "core/singletons/singleton_component.h"

namespace Framework {

/// The player of one external track on the start-up object.
class OuterAudioMgr : public SingletonComponent<OuterAudioMgr> {
protected:
    void Awake() override {
        SingletonComponent::Awake();
        Engine::SceneObject::New("OuterMusic", &GetTransform());
    }
};

}  // namespace Framework
