#pragma once

namespace Engine {

class Registry;

void BindTweens(Registry& registry);

}  // namespace Engine
