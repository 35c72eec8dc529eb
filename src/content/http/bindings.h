/*
 * Declares the entry point that registers the HTTP helper classes for scripts.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Framework {

void BindHttpHelpers(Engine::Registry& registry);

}  // namespace Framework
