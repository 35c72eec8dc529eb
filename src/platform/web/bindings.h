#pragma once

namespace Engine {

class Registry;

void BindWeb(Registry& registry);

}  // namespace Engine
