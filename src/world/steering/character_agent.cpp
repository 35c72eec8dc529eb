#include "world/steering/character_agent.h"

#include "platform/diagnostics/debug.h"
#include "platform/navigation/nav_system.h"
#include "world/steering/character_body.h"

namespace Velk {

void CharacterAgent::Start() {
    NavAgent::Start();
    if (auto* system = Engine::NavSystem::Active()) system->logPathResults = Engine::PathLogging::OnlyErrors;
}

void CharacterAgent::Update() {
    constexpr float kHeightAfterFall = 10;
    // Graphs and targets come and go under a walking character, and arrival handlers may fail: whatever goes wrong is
    // logged, and the rest of its frame still runs.
    Engine::Guard([this] { NavAgent::Update(); });
    CharacterBody::ShowSpeed(Body(), ShownSpeed());
    CharacterBody::CatchFall(Body(), kHeightAfterFall);
}

}  // namespace Velk
