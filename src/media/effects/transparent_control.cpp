/*
 * Dissolves the renderers that stand between this object and its target, and puts their materials
 * back once they are out of the way. Each Update clears the marks, casts a ray that marks or adds
 * occluders, then releases those left unmarked. All controls share one Dissolves store, which
 * counts holders for each renderer, so every Hold needs exactly one Release.
 */
#include "media/effects/transparent_control.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

// The copies run parallel to the earlier slots, with an empty handle where a slot has no material.
struct DissolvedRenderer {
    Handle<Renderer> renderer;
    std::vector<Renderer::Slot> earlier;
    std::vector<Handle<Material>> copies;
    int holders = 0;
};

namespace {

/// One record for each renderer, however many controls find it: a second would take the first one's copies for the
/// materials to go back to.
class Dissolves {
public:
    using Record = std::shared_ptr<DissolvedRenderer>;

    Record Hold(Renderer& renderer) {
        const auto known = std::ranges::find_if(records_, [&](const Record& r) { return r->renderer == &renderer; });
        const Record& record = known != records_.end() ? *known : records_.emplace_back(Dissolve(renderer));
        ++record->holders;
        return record;
    }

    void Release(const Record& record) {
        // With two controls on one renderer, the first release takes holders from 2 to 1 and
        // changes nothing; the second restores the materials.
        if (--record->holders > 0) return;
        // The slots go back before the copies are destroyed, so the renderer does not point at
        // dead materials. The copies go even if the renderer is already gone.
        if (record->renderer) record->renderer->RestoreSlots(record->earlier);
        for (const Handle<Material>& copy : record->copies) Destroy(copy.Get());
        // Callers pass their own pointer, not an element of records_, which the erase would move
        // from under the reference.
        std::erase(records_, record);
    }

private:
    // Always fresh copies: materials that the renderer already owns must come back unchanged too.
    static Record Dissolve(Renderer& renderer) {
        Shader& shader = Shader::Require("PJVelk/Camera/Dissolve");
        auto record = std::make_shared<DissolvedRenderer>(DissolvedRenderer{renderer, renderer.Slots()});
        for (const Renderer::Slot& slot : record->earlier) {
            Material* copy = slot.material ? &slot.material->Copy() : nullptr;
            if (copy) copy->SetShader(shader);
            record->copies.emplace_back(copy);
        }
        renderer.SetOwnMaterials(record->copies);
        return record;
    }

    std::vector<Record> records_;
};

}  // namespace

void TransparentControl::Start() {
    // The bitwise and keeps the layer number between 0 and kLayerCount - 1, even for a negative
    // result.
    transparentLayer_ = LayerMask::Of(Layers::Get().NameToLayer("OcclusionTran") & (kLayerCount - 1));
}

void TransparentControl::Update() {
    if (!targetObject) return;
    for (TransparentParam& occluder : occluders_) {
        // Runs before the search, so a renderer found in this frame gets its values at the next
        // Update.
        occluder.inTheWay = false;
        for (const Handle<Material>& copy : occluder.dissolved->copies) {
            if (copy) WriteProperties(*copy);
        }
    }
    FindOccluders();
    for (const TransparentParam& occluder : occluders_) {
        // Has to come before the erase below, which drops the entry without lowering the holder
        // count.
        if (!occluder.inTheWay) Local<Dissolves>().Release(occluder.dissolved);
    }
    std::erase_if(occluders_, [](const TransparentParam& occluder) { return !occluder.inTheWay; });
}

void TransparentControl::OnDestroy() {
    for (const TransparentParam& occluder : occluders_) Local<Dissolves>().Release(occluder.dissolved);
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
    // From an eye at (0, 10, 0) to a target at (0, 0, 10) with height 2, this is (0, -8, 10). Its
    // length ends the ray at the target, so that nothing behind it dissolves.
    const Vector3 sight = targetObject->Position() + Vector3::up * height - eye;
    for (const RayHit& hit : Physics::RaycastAll({eye, Normalized(sight)}, Length(sight), {transparentLayer_})) {
        for (Renderer* renderer : hit.collider->GetSceneObject().GetComponentsInChildren<Renderer>()) {
            AddTransparent(*renderer);
        }
    }
}

void TransparentControl::AddTransparent(Renderer& renderer) {
    const auto known = std::ranges::find_if(
        occluders_, [&](const TransparentParam& occluder) { return occluder.dissolved->renderer == &renderer; });
    if (known != occluders_.end()) {
        // One renderer can turn up under several hit colliders; marking it again instead of
        // holding it again keeps one hold for each entry.
        known->inTheWay = true;
    } else {
        // Relies on a new entry starting with inTheWay set, or Update would release it in the same
        // frame.
        occluders_.push_back({Local<Dissolves>().Hold(renderer)});
    }
}

}  // namespace Velk
