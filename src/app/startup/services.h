#pragma once

namespace Engine {
class SceneObject;
}

// The managers that both starters add to their own object, each only if the object lacks it.
namespace Nimcorax {

/// The device state, snapshots, audio and HTTP.
void AddDeviceManagers(Engine::SceneObject& starter);
/// The sockets and the Java bridge.
void AddConnectionManagers(Engine::SceneObject& starter);

}  // namespace Nimcorax
