/*
 * Declares the one call that registers navigation with a Registry.
 */
#pragma once

namespace Engine {

class Registry;

void BindNavigation(Registry& registry);

}  // namespace Engine
