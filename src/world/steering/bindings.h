/*
 * Declares the call that registers the steering classes.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindSteering(Engine::Registry& registry);

}  // namespace Velk
