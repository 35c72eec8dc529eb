#pragma once

namespace Engine {
class Registry;
}

namespace Framework {

void BindPaths(Engine::Registry& registry);

}  // namespace Framework
