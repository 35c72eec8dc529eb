#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Velk {

/// Keeps the focal point of the orbit camera on its object within some region.
class CameraModifyer : public Engine::Component {
public:
    virtual Engine::Vector3 ClampFocalPoint(Engine::Vector3 focalPoint) const = 0;
};

/// The region is a box.
class SimpleRpgCameraModifier final : public CameraModifyer {
public:
    Engine::Vector3 ClampFocalPoint(Engine::Vector3 point) const override {
        using Engine::Math::Clamp;
        return {Clamp(point.x, minX, maxX), Clamp(point.y, minY, maxY), Clamp(point.z, minZ, maxZ)};
    }

    float minX = -15, maxX = 15;
    float minY = 0, maxY = 1;
    float minZ = -8.8f, maxZ = 10;
};

}  // namespace Velk
