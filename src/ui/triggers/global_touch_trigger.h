#pragma once

#include "platform/binding/callback.h"
#include "platform/input/input.h"
#include "platform/ui/events/graphic_raycaster.h"

namespace Engine {
class Canvas;
class EventSystem;
}  // namespace Engine

namespace Framework {

/// Reports touches anywhere on the screen and, to a second listener, those outside its own rectangle. Once a listener
/// has been added or removed, it is enabled only while there is one.
class ScreenTouchDetector : public Engine::UiComponent {
public:
    /// The native callback gets nothing; the script function gets (receiver, x, y), the receiver even when it is nil.
    using Listener = Engine::HandlerSlot<>;

    struct UiRoot {
        Engine::Handle<Engine::Canvas> uiCanvas;
        Engine::Handle<Engine::Camera> uiCamera;
    };

    void Listen(Listener& listener, Engine::Callback<> native);
    void Listen(Listener& listener, Engine::ScriptHandler script);
    void Forget(Listener& listener);

    Listener global, ignoreTarget;

protected:
    /// Where the primary button or the first touch reached that phase in this frame, if either did.
    static std::optional<Engine::Vector2> PointThat(Engine::TouchPhase phase);
    /// The outside script function gets `extra` after its usual arguments.
    void Report(Engine::Vector2 point, const UiRoot& root, const Engine::Value::List& extra = {});

private:
    void CheckEnabled() { SetEnabled(global || ignoreTarget); }
};

/// Reports releases.
class UIGlobalTouchTrigger final : public ScreenTouchDetector {
public:
    struct Statics : UiRoot {};

    void Update() override;
};

}  // namespace Framework

namespace Velk {

/// Reports presses or releases, but none on the tutorial's mask. The outside function also gets what was hit.
class UIGlobalTouchTrigger final : public Framework::ScreenTouchDetector {
public:
    static constexpr int UP = 0, DOWN = 1;

    struct Statics : UiRoot {
        Engine::Handle<Engine::GraphicRaycaster> graphicRaycaster;
        Engine::Handle<Engine::EventSystem> eventSystem;
    };

    void Update() override;

    int time = UP;
};

}  // namespace Velk
