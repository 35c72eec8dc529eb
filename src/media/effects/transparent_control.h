#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Velk {

struct DissolvedRenderer;

/// Keeps a target in sight: whatever stands between this object and it, on the layer "OcclusionTran", is drawn with
/// the dissolve shader for as long as it does. What hides the targets of several controls returns with the last.
class TransparentControl : public Engine::Component {
public:
    void Start() override;
    void Update() override;

    Engine::Handle<Engine::Transform> targetObject;
    float height = 3;  ///< Above the target's position, where the line of sight ends.

    // The shader's properties. An occluder gets them from its second frame on.
    Engine::Color diffuse = Engine::Color::white, colorA = Engine::Color::white, colorB = Engine::Color::black;
    float dissolveThreshold = 1;
    float colorFactorA = 0.5f, colorFactorB = 0.6f;
    float dissolveDistance = 15, dissolveDistanceFactor = 3;

protected:
    void OnDestroy() override;

private:
    struct TransparentParam {
        std::shared_ptr<DissolvedRenderer> dissolved;
        bool inTheWay = true;
    };

    void WriteProperties(Engine::Material& material) const;
    void FindOccluders();
    void AddTransparent(Engine::Renderer& renderer);

    Engine::LayerMask transparentLayer_;
    std::vector<TransparentParam> occluders_;
};

}  // namespace Velk
