#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/script/script_ref.h"

namespace Engine {
class Canvas;
}

namespace Velk {

class UIManagerUtil final : public Engine::Component {
public:
    struct Statics {
        Engine::Handle<Engine::Canvas> canvas;  ///< The one that IsOnUI asks; the scripts set it.
    };

    /// The front-most object of the canvas under a screen point. Null without a canvas or its raycaster.
    static Engine::SceneObject* IsOnUI(Engine::Vector2 screenPosition);

    void WaitForEndOfFrame(const Engine::ScriptFunction& function) { GetCaptureScreenShot(function, false); }
    /// The same as a body for the scripts' `Engine.Routine.Start`, which then owns it.
    Engine::ScriptFunction WaitForEndOfFrameCO(const Engine::ScriptFunction& function) const;
    /// Calls the function at the end of the frame; with `needCapture`, with a new texture of the screen for it to own.
    void GetCaptureScreenShot(const Engine::ScriptFunction& function, bool needCapture);
};

}  // namespace Velk
