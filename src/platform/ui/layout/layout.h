#pragma once

#include "platform/ui/rects/rect_transform.h"

namespace Engine {

/// For components that have a say in the size of their object. Axis 0 is the width and axis 1 the height; a negative
/// size is no opinion.
class LayoutSource {
public:
    virtual float MinSize(int /*axis*/) const { return -1; }
    virtual float PreferredSize(int axis) const = 0;
    /// Only the highest priority with an opinion counts.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

namespace Layout {

/// The largest that the enabled sources on the object ask for; 0 when none does.
float MinSize(const RectTransform& rect, int axis);
/// Likewise, and never less than the minimum.
float PreferredSize(const RectTransform& rect, int axis);

/// Has the object's size fitter, if it has one, run in this frame's UI rebuild.
void MarkDirty(const SceneObject& object);
/// Runs the size fitters on and below the object now.
void RebuildNow(const RectTransform& rect);

}  // namespace Layout

}  // namespace Engine
