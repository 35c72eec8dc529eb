/*
 * Scrolls a texture, detects drawing and sets a sorting order. For detection, the draw callback
 * stamps the game time and the next Update compares that stamp with the one it saw before.
 */
#include "media/effects/renderer_components.h"

#include "media/effects/material_helpers.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

void GlowUVAnimation::Update() {
    Material* material = OwnMaterialBeside(*this);
    if (!material) return;
    Vector2 offset = material->GetTextureOffset("_MainTex");
    const auto hasWayToGo = [&](int axis) { return std::abs(offset[axis]) < 1 && rollAxis[axis] > 0; };
    if (hasWayToGo(0) || hasWayToGo(1)) {
        // One axis with way to go moves both.
        offset += rollAxis * rollSpeed * Time::DeltaTime();
    } else if (loop) {
        for (const int axis : {0, 1}) {
            // Keeps the overshoot: 1.02 becomes 0.02, so the scroll does not jerk.
            if (std::abs(offset[axis]) >= 1) offset[axis] -= Math::Sign(offset[axis]);
        }
    }
    material->SetTextureOffset("_MainTex", offset);
}

void VisibleByCamera::OnWillRenderObject(Camera& /*camera*/) {
    curtTime_ = Time::PreciseGameTime();
}

void VisibleByCamera::Update() {
    // The exchange yields the earlier stamp: 5.00 against 5.02 means drawn, 5.00 against 5.00
    // means not.
    isRendering = std::exchange(lastTime_, curtTime_) != curtTime_;
}

void SorelSortingObject::Start() {
    if (!renderer) renderer = GetComponent<Renderer>();
    if (renderer) renderer->sortingOrder = sortIndex;
}

}  // namespace Velk
