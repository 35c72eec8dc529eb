#pragma once

namespace Engine {

class Registry;

void BindLayout(Registry& registry);

}  // namespace Engine
