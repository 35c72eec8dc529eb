#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void Settings(Engine::Registry& registry);

}  // namespace Bindings
