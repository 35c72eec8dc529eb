/*
 * Queues a fitter once however often it is marked dirty, then sets each fitted axis to the size
 * that Layout reports.
 */
#include "platform/ui/layout/content_size_fitter.h"

#include "platform/ui/canvas/ui_pass.h"
#include "platform/ui/layout/layout.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (Assign(modes_[0], mode)) MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (Assign(modes_[1], mode)) MarkDirty();
}

void ContentSizeFitter::MarkDirty() {
    if (IsActiveAndEnabled() && !std::exchange(queued_, true)) UiPass::Get().Queue(*this);
}

void ContentSizeFitter::Fit() {
    // Cleared first, because SetSize can lead to OnRectChanged, which must be able to queue the
    // fitter again.
    queued_ = false;
    // Checked before each axis, since a listener run by the first SetSize may disable the fitter.
    for (int axis = 0; axis < 2 && IsActiveAndEnabled(); ++axis) {
        if (modes_[axis] == FitMode::Unconstrained) continue;
        UiPass::Get().CountRebuild();
        RectTransform& rect = GetRectTransform();
        rect.SetSize(
            axis, modes_[axis] == FitMode::MinSize ? Layout::MinSize(rect, axis) : Layout::PreferredSize(rect, axis));
    }
}

}  // namespace Engine
