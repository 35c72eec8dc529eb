/*
 * Declares the function that registers the UI event types with a Registry.
 */
#pragma once

namespace Engine {

class Registry;

void BindUiEvents(Registry& registry);

}  // namespace Engine
