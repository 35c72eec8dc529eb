#pragma once

namespace Engine {

class Registry;

void BindMath(Registry& registry);

}  // namespace Engine
