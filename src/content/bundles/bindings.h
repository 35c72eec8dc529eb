/*
 * Declares the call that registers the bundle types for scripts.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindBundles(Engine::Registry& registry);

}  // namespace Velk
