/*
 * Declares the function that registers the UI text types for scripts.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindUiTexts(Engine::Registry& registry);

}  // namespace Velk
