/*
 * Declares the function that registers the cutscene editor's classes for scripts.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk::Cutscene {

void BindCutsceneEditor(Engine::Registry& registry);

}  // namespace Velk::Cutscene
