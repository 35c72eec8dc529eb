/*
 * Declares the function that registers the particle classes with a Registry.
 */
#pragma once

namespace Engine {

class Registry;

void BindParticles(Registry& registry);

}  // namespace Engine
