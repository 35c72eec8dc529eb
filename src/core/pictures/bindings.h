/*
 * Declares the pictures' registration function, for which a forward-declared registry is enough.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void Pictures(Engine::Registry& registry);

}  // namespace Bindings
