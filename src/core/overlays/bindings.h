/*
 * Declares the overlays' registration function; its parameter is a reference, so the
 * forward-declared class is enough.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void Overlays(Engine::Registry& registry);

}  // namespace Bindings
