/*
 * Declares the entry point that registers the image classes for scripts.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Framework {

void BindImages(Engine::Registry& registry);

}  // namespace Framework
