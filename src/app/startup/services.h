#pragma once

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Nimcorax {

/// A client starts once. True for the first starter to ask; a starter in a scene that is loaded later, the start-up
/// scene among them, is told false, logged as a warning, and does nothing, so that the running game goes on.
bool ClaimTheStart(std::string_view starter);

// The managers that both starters add to their own object, each only if the object lacks it.

/// The device state, snapshots, audio and HTTP.
void AddDeviceManagers(Engine::SceneObject& starter);
/// The sockets and the Java bridge.
void AddConnectionManagers(Engine::SceneObject& starter);

}  // namespace Nimcorax
