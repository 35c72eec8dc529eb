#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/rects/rect_transform.h"

namespace Engine {

/// A component whose object is a UI element.
class UiComponent : public Component {
public:
    /// The object is given a RectTransform if it has none yet.
    RectTransform& GetRectTransform() const { return RectTransform::Of(GetSceneObject()); }

    void Awake() override { GetRectTransform(); }
};

/// Stores a value, and returns whether it differs from the one before.
template <class Setting, class NewValue>
bool Assign(Setting& setting, NewValue&& value) {
    if (setting == value) return false;
    setting = std::forward<NewValue>(value);
    return true;
}

}  // namespace Engine
