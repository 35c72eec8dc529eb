/*
 * Declares the call that registers the input classes for scripts.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindWorldInput(Engine::Registry& registry);

}  // namespace Velk
