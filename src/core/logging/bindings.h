/*
 * Declares the function that offers the logging classes to scripts.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void Logging(Engine::Registry& registry);

}  // namespace Bindings
