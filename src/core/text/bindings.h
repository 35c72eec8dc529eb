#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void TextHelpers(Engine::Registry& registry);

}  // namespace Bindings
