/*
 * Declares the call that registers the dungeon's types for binding.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindDungeon(Engine::Registry& registry);

}  // namespace Velk
