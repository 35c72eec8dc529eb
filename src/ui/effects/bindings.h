/*
 * Declares one function and only forward-declares the registry, so including it pulls in no engine
 * header.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Framework {

void BindUiEffects(Engine::Registry& registry);

}  // namespace Framework
