/*
 * Declares the function that registers the scripting classes with a registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void Scripting(Engine::Registry& registry);

}  // namespace Bindings
