/*
 * Slides a texture by setting its offset afresh from the progress.
 */
#include "platform/animation/uv_animation.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace Engine {

void UvAnimation::Show(float progress) {
    Renderer* renderer = GetComponent<Renderer>();
    Material* material = renderer ? renderer->OwnMaterial() : nullptr;
    if (!material) return;
    // Kept from the first call, so that slides do not add up: progress 0.5 of {1, 0} gives the
    // start plus {0.5, 0}.
    if (!start_) start_ = material->GetTextureOffset("_MainTex");
    material->SetTextureOffset("_MainTex", *start_ + offset * progress);
}

}  // namespace Engine
