/*
 * Declares the function that takes the registry for the video bindings.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindVideoControls(Engine::Registry& registry);

}  // namespace Velk
