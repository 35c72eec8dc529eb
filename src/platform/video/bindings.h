#pragma once

namespace Engine {

class Registry;

void BindVideo(Registry& registry);

}  // namespace Engine
