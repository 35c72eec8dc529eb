#pragma once

#include "platform/ui/rects/ui_component.h"

namespace Engine {

/// How a size fitter sizes an axis: not at all, to the least size, or to the preferred size.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its object's rectangle to what the object's content asks for, along each axis that it fits: the least or
/// the preferred size that the components of the object with a say in it (a text, an image, a layout group) give.
class ContentSizeFitter : public UiComponent, public RectListener {
public:
    FitMode HorizontalFit() const { return modes_[0]; }
    FitMode VerticalFit() const { return modes_[1]; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

    /// Has Fit run in this frame's UI rebuild.
    void MarkDirty();
    /// The width first, since the height of a text depends on it.
    void Fit();

    void OnEnable() override { MarkDirty(); }
    void OnRectChanged() override { MarkDirty(); }

private:
    FitMode modes_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
    bool queued_ = false;
};

}  // namespace Engine
