/*
 * Declares the function that registers zone triggers and their filters.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindZones(Engine::Registry& registry);

}  // namespace Velk
