#pragma once

namespace Engine {

class Registry;

void BindAssets(Registry& registry);

}  // namespace Engine
