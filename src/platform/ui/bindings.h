/*
 * Declares the entry point that binds the UI toolkit to a registry.
 */
#pragma once

namespace Engine {

class Registry;

void BindUiToolkit(Registry& registry);

}  // namespace Engine
