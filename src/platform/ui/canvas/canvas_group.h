#pragma once

#include "platform/scene/scene_object.h"

namespace Engine {

/// Settings for everything on and below its object, while it is enabled. Nested groups all apply.
class CanvasGroup : public Component {
public:
    /// Whether `test` holds for every enabled group on and above an object.
    template <class Test>
    static bool AllAbove(const SceneObject& object, Test test) {
        for (const Transform* level = &object.GetTransform(); level; level = level->Parent()) {
            const auto* group = level->GetComponent<CanvasGroup>();
            if (group && group->IsEnabled() && !test(*group)) return false;
        }
        return true;
    }

    float alpha = 1;
    bool interactable = true;    ///< False makes the controls ignore input.
    bool blocksRaycasts = true;  ///< False lets pointers pass through.
};

}  // namespace Engine
