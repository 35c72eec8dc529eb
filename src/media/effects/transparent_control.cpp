#include "media/effects/transparent_control.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

void TransparentControl::Start() {
    transparentLayer_ = LayerMask::Of(Layers::Get().NameToLayer("OcclusionTran") & (kLayerCount - 1));
}

void TransparentControl::Update() {
    if (!targetObject) return;
    for (TransparentParam& occluder : occluders_) {
        occluder.inTheWay = false;
        for (const Handle<Material>& copy : occluder.copies) {
            if (copy) WriteProperties(*copy);
        }
    }
    FindOccluders();
    for (const TransparentParam& occluder : occluders_) {
        if (!occluder.inTheWay) Restore(occluder);
    }
    std::erase_if(occluders_, [](const TransparentParam& occluder) { return !occluder.inTheWay; });
}

void TransparentControl::OnDestroy() {
    for (const TransparentParam& occluder : occluders_) Restore(occluder);
}

void TransparentControl::WriteProperties(Material& material) const {
    material.SetColor("_Diffuse", diffuse.WithAlpha(1));
    material.SetColor("_DissolveColorA", colorA.WithAlpha(1));
    material.SetColor("_DissolveColorB", colorB.WithAlpha(1));
    material.SetFloat("_DissolveThreshold", dissolveThreshold);
    material.SetFloat("_ColorFactorA", colorFactorA);
    material.SetFloat("_ColorFactorB", colorFactorB);
    material.SetFloat("_DissolveDistance", dissolveDistance);
    material.SetFloat("_DissolveDistanceFactor", dissolveDistanceFactor);
}

void TransparentControl::FindOccluders() {
    const Vector3 eye = GetTransform().Position();
    const Vector3 sight = targetObject->Position() + Vector3::up * height - eye;
    for (const RayHit& hit : Physics::RaycastAll({eye, Normalized(sight)}, Length(sight), {transparentLayer_})) {
        for (Renderer* renderer : hit.collider->GetSceneObject().GetComponentsInChildren<Renderer>()) {
            AddTransparent(*renderer);
        }
    }
}

void TransparentControl::AddTransparent(Renderer& renderer) {
    const auto known =
        std::ranges::find_if(occluders_, [&](const TransparentParam& o) { return o.renderer == &renderer; });
    if (known != occluders_.end()) {
        known->inTheWay = true;
        return;
    }

    // Always fresh copies: materials that the renderer already owns must come back unchanged too.
    Shader& dissolve = Shader::Require("PJVelk/Camera/Dissolve");
    TransparentParam occluder{renderer, renderer.SharedMaterials()};
    for (const Handle<Material>& material : occluder.earlier) {
        Material* copy = material ? &material->Copy() : nullptr;
        if (copy) copy->SetShader(dissolve);
        occluder.copies.emplace_back(copy);
    }
    renderer.SetOwnMaterials(occluder.copies);
    occluders_.push_back(std::move(occluder));
}

void TransparentControl::Restore(const TransparentParam& occluder) {
    if (occluder.renderer) occluder.renderer->SetSharedMaterials(occluder.earlier);
    for (const Handle<Material>& copy : occluder.copies) Destroy(copy.Get());
}

}  // namespace Velk
