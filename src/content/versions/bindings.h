/*
 * Declares the call that registers the version classes with a registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Framework::HotUpdate {

void BindVersions(Engine::Registry& registry);

}  // namespace Framework::HotUpdate
