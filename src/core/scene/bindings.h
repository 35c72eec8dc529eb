/*
 * Declares the scene helpers' registration function, for which a forward-declared registry is
 * enough.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void SceneHelpers(Engine::Registry& registry);

}  // namespace Bindings
