#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

/// Declares the classes of this layer and of the layers below it.
void App(Engine::Registry& registry);

}  // namespace Bindings
