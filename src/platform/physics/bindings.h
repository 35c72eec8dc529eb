#pragma once

namespace Engine {

class Registry;

void BindPhysics(Registry& registry);

}  // namespace Engine
