#pragma once

namespace Engine {
class Registry;
}

namespace Framework::HotUpdate {

void BindHotUpdate(Engine::Registry& registry);

}  // namespace Framework::HotUpdate
