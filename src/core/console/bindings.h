/*
 * Declares the console's registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void Console(Engine::Registry& registry);

}  // namespace Bindings
