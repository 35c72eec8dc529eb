/*
 * Declares the one function that registers the audio classes for scripts.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindAudioManagers(Engine::Registry& registry);

}  // namespace Velk
