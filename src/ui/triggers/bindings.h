/*
 * Declares the call that registers the UI triggers with a registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Framework {

void BindUiTriggers(Engine::Registry& registry);

}  // namespace Framework
