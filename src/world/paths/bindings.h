/*
 * Declares the call that registers the path finding classes for scripts.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Framework {

void BindPathFinders(Engine::Registry& registry);

}  // namespace Framework
