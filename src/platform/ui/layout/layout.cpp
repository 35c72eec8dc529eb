/*
 * Works out an object's size by asking its enabled LayoutSource components, and passes rebuild
 * requests on to size fitters.
 */
#include "platform/ui/layout/layout.h"

#include <algorithm>

#include "platform/ui/layout/content_size_fitter.h"

namespace Engine::Layout {

namespace {

float Ask(const RectTransform& rect, float (LayoutSource::*size)(int) const, int axis) {
    if (axis != 0 && axis != 1) throw Error("the axis must be 0 or 1, not {}", axis);
    // Pairs compare by priority first and size second: priority 1 asking for 20 beats priority 0
    // asking for 50, and among equals the larger size wins. The starting pair leaves 0 when nobody
    // has an opinion.
    std::pair best{std::numeric_limits<int>::min(), 0.0f};
    for (const Component* component : rect.GetSceneObject().Components()) {
        const auto* source = dynamic_cast<const LayoutSource*>(component);
        if (!source || !component->IsEnabled()) continue;
        if (const float wanted = (source->*size)(axis); wanted >= 0)
            best = std::max(best, {source->LayoutPriority(), wanted});
    }
    return best.second;
}

}  // namespace

float MinSize(const RectTransform& rect, int axis) {
    return Ask(rect, &LayoutSource::MinSize, axis);
}

float PreferredSize(const RectTransform& rect, int axis) {
    // The two sizes may come from different components, so a minimum of 80 lifts a preferred size
    // of 50 to 80.
    return std::max(MinSize(rect, axis), Ask(rect, &LayoutSource::PreferredSize, axis));
}

void MarkDirty(const SceneObject& object) {
    if (auto* fitter = object.GetComponent<ContentSizeFitter>()) fitter->MarkDirty();
}

void RebuildNow(const RectTransform& rect) {
    for (auto* fitter : rect.GetSceneObject().GetComponentsInChildren<ContentSizeFitter>()) fitter->Fit();
}

}  // namespace Engine::Layout
