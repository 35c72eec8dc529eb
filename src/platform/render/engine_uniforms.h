#pragma once

#include "platform/math/matrix.h"

namespace Engine {

namespace Gpu {
class Texture;
}

/// What the renderer itself tells a shader: `model` is its `uModel`, and so on. The include files describe each.
struct EngineUniforms {
    Matrix4x4 model, view, viewProjection;
    Vector3 cameraPosition, cameraPlanes;
    const Gpu::Texture* cameraDepth = nullptr;
    Vector2 targetSize;
    float time = 0;

    float boneCount = 0;
    const Gpu::Texture* bones = nullptr;
    float shapesMask = 0;

    Vector3 ambientLight = Vector3::one;
    Matrix4x4 lightPlaces{{}}, lightColors{{}};
    float hasLightmap = 0;
    Vector4 lightmapTiling;
    const Gpu::Texture* lightmap = nullptr;
    Vector3 fogColor;
    Vector4 fog;
};

}  // namespace Engine
