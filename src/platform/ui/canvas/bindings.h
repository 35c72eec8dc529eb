/*
 * Declares the function that binds the canvas classes to a registry.
 */
#pragma once

namespace Engine {

class Registry;

void BindCanvases(Registry& registry);

}  // namespace Engine
