/*
 * Declares the function that registers the list classes for scripts.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Framework {

void BindUiLists(Engine::Registry& registry);

}  // namespace Framework
