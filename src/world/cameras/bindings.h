/*
 * Declares the call that registers the camera classes for scripts and content.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Velk {

void BindWorldCameras(Engine::Registry& registry);

}  // namespace Velk
