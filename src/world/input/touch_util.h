#pragma once

namespace Framework {

/// This frame's presses and releases, as far as they are meant for the scene rather than for the UI.
class TouchUtil {
public:
    static bool IsTouchDownInScene();
    static bool IsTouchUpInScene();

    /// False when there is no event system.
    static bool IsPointerOverUi(int pointerId);
    /// The first finger or, without one, the mouse.
    static bool IsFirstPointerOverUi();
};

}  // namespace Framework
