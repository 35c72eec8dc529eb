#pragma once

namespace Engine {

class Registry;

void BindFonts(Registry& registry);

}  // namespace Engine
