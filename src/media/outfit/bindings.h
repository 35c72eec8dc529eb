/*
 * Declares the one call that registers the outfit classes and components.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindOutfits(Engine::Registry& registry);

}  // namespace Velk
