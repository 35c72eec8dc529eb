/*
 * Declares the native layer's registration function, needing `Registry` only by name.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void Native(Engine::Registry& registry);

}  // namespace Bindings
