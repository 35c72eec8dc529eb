/*
 * Declares the function that registers the word filter's script class.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Bindings {

void WordFilter(Engine::Registry& registry);

}  // namespace Bindings
