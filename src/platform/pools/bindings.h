/*
 * Declares the call that registers the pool classes with a Registry.
 */
#pragma once

namespace Engine {

class Registry;

void BindInstancePools(Registry& registry);

}  // namespace Engine
