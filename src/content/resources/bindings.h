#pragma once

namespace Engine {
class Registry;
}

namespace Framework {

void BindResources(Engine::Registry& registry);

}  // namespace Framework
