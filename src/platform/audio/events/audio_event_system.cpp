#include "platform/audio/events/audio_event_system.h"

#include "platform/audio/events/bank_player.h"
#include "platform/runtime/time.h"

namespace Engine {

std::unique_ptr<AudioEventSystem> AudioEventSystem::MakeStandIn() {
    return std::make_unique<BankPlayer>();
}

void AudioEventSystem::StepIfMade() {
    if (AudioEventSystem* system = Find()) system->Step(Time::UnscaledDeltaTime());
}

}  // namespace Engine
