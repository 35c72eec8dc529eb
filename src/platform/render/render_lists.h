#pragma once

#include <vector>

namespace Engine {

class BatchSource;
class Camera;
class Light;
class Renderer;

/// What takes part in drawing, as a Local. Each entry adds itself when it is enabled and leaves when it is disabled.
struct RenderLists {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<BatchSource*> batchSources;
    std::vector<Renderer*> renderers;  ///< In no order.
};

}  // namespace Engine
