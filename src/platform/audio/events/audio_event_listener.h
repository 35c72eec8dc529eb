#pragma once

#include "platform/audio/events/audio_event_system.h"
#include "platform/scene/transform.h"

namespace Engine {

/// The point from which 3D events are heard.
class AudioEventListener : public Component {
public:
    void LateUpdate() override {
        const Transform& ear = GetTransform();
        AudioEventSystem::Get().PlaceListener(ear.Position(), ear.Forward(), ear.Up());
    }
};

}  // namespace Engine
