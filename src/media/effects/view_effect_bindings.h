#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

/// The effects that follow a camera's view: the planar reflection and the occluder dissolve.
void BindViewEffects(Engine::Registry& registry);

}  // namespace Velk
