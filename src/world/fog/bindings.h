/*
 * Declares the call that registers the fog types with a registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindFogOfWar(Engine::Registry& registry);

}  // namespace Velk
