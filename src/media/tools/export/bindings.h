/*
 * Declares the call that enters the clip-event exporter in a registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindAnimEventExport(Engine::Registry& registry);

}  // namespace Velk
