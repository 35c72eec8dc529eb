#pragma once

namespace Engine {
class Registry;
}

namespace Framework {

/// The components that designers place in scenes and templates. Scripts see none of them.
void BindArtistComponents(Engine::Registry& registry);

}  // namespace Framework
