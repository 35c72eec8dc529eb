#pragma once

namespace Engine {

class Registry;

void BindRender(Registry& registry);

}  // namespace Engine
