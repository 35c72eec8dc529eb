#pragma once

namespace Engine {

class Registry;

void BindRuntime(Registry& registry);

}  // namespace Engine
