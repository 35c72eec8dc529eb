#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

/// The lifetime helpers of effects, and the components and helpers that drive materials.
void BindEffectComponents(Engine::Registry& registry);

}  // namespace Velk
