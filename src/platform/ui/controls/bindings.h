/*
 * Declares the one entry point that registers the UI controls.
 */
#pragma once

namespace Engine {

class Registry;

void BindControls(Registry& registry);

}  // namespace Engine
