#pragma once

namespace Engine {

class Registry;

void BindAudio(Registry& registry);

}  // namespace Engine
