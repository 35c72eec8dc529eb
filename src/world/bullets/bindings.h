/*
 * Declares the function that registers the bullet classes and their shooting functions.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindBullets(Engine::Registry& registry);

}  // namespace Velk
