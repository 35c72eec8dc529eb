#pragma once

namespace Engine {
class Registry;
}

namespace Framework {

void BindCapture(Engine::Registry& registry);

}  // namespace Framework
