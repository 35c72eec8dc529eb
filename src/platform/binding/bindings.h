#pragma once

namespace Engine {

class Registry;

void BindViews(Registry& registry);

}  // namespace Engine
