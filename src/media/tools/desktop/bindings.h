/*
 * Declares the binding function for the desktop tools, which receives its registry by reference.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindDesktopTools(Engine::Registry& registry);

}  // namespace Velk
