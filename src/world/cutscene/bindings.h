/*
 * Declares the call that registers the cutscene camera types.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk::Cutscene {

void BindCutsceneCameras(Engine::Registry& registry);

}  // namespace Velk::Cutscene
