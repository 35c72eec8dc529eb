/*
 * Declares the function that registers the networking classes with a script registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void Connections(Engine::Registry& registry);

}  // namespace Bindings
