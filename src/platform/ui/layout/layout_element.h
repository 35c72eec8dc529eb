#pragma once

#include "platform/ui/layout/layout.h"
#include "platform/ui/rects/ui_component.h"

namespace Engine {

/// Sizes given by hand, which take the place of those of the object's graphic. A negative one is left to the graphic.
class LayoutElement : public UiComponent, public LayoutSource {
public:
    Vector2 GetMinSize() const { return minSize_; }
    Vector2 GetPreferredSize() const { return preferredSize_; }
    void SetMinSize(Vector2 size) { Change(minSize_, size); }
    void SetPreferredSize(Vector2 size) { Change(preferredSize_, size); }

    float MinSize(int axis) const override { return minSize_[axis]; }
    float PreferredSize(int axis) const override { return preferredSize_[axis]; }
    int LayoutPriority() const override { return 1; }

    void OnEnable() override { Layout::MarkDirty(GetSceneObject()); }
    void OnDisable() override { Layout::MarkDirty(GetSceneObject()); }

private:
    void Change(Vector2& setting, Vector2 size) {
        if (Assign(setting, size)) Layout::MarkDirty(GetSceneObject());
    }

    Vector2 minSize_{-1, -1};
    Vector2 preferredSize_{-1, -1};
};

}  // namespace Engine
