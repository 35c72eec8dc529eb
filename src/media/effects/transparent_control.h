#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Velk {

/// Keeps a target in sight: whatever stands between this object and it, on the layer "OcclusionTran", is drawn with
/// the dissolve shader for as long as it does.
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
        Engine::Handle<Engine::Renderer> renderer;
        std::vector<Engine::Handle<Engine::Material>> earlier, copies;
        bool inTheWay = true;
    };

    void WriteProperties(Engine::Material& material) const;
    void FindOccluders();
    void AddTransparent(Engine::Renderer& renderer);
    static void Restore(const TransparentParam& occluder);

    Engine::LayerMask transparentLayer_;
    std::vector<TransparentParam> occluders_;
};

}  // namespace Velk
