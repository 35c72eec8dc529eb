/*
 * Declares the function that registers the UI graphics classes with a Registry.
 */
#pragma once

namespace Engine {

class Registry;

void BindUiGraphics(Registry& registry);

}  // namespace Engine
