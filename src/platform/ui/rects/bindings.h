#pragma once

namespace Engine {

class Registry;

void BindRects(Registry& registry);

}  // namespace Engine
