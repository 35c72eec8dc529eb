#pragma once

namespace Engine {

class Registry;

void BindInput(Registry& registry);

}  // namespace Engine
