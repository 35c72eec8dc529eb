#pragma once

namespace Engine {

class Registry;

void BindScene(Registry& registry);

}  // namespace Engine
