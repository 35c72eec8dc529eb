#include "world/steering/character_agent.h"

#include "platform/diagnostics/error.h"
#include "platform/navigation/nav_system.h"
#include "world/steering/character_body.h"

namespace Velk {

void CharacterAgent::Start() {
    NavAgent::Start();
    if (auto* system = Engine::NavSystem::Active()) system->logPathResults = Engine::PathLogging::OnlyErrors;
}

void CharacterAgent::Update() {
    constexpr float kHeightAfterFall = 10;
    try {
        NavAgent::Update();
    } catch (const Engine::Error&) {
        // Graphs and targets come and go under a walking character; the rest of its frame must still run.
    }
    CharacterBody::ShowSpeed(Body(), ShownSpeed());
    CharacterBody::CatchFall(Body(), kHeightAfterFall);
}

}  // namespace Velk
