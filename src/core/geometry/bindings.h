/*
 * Declares the function that offers the geometry helpers to scripts.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void Geometry(Engine::Registry& registry);

}  // namespace Bindings
