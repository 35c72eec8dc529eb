#include "core/console/bindings.h"

#include "core/console/console_controls.h"
#include "platform/binding/registry.h"

using Engine::Component;
using Engine::kContent;

void Bindings::Console(Engine::Registry& registry) {
    using Window = RuntimeConsole::RuntimeConsole;
    using RuntimeConsole::ControlPanel;
    using RuntimeConsole::FloatButton;

    registry.Class<Window, Component>("RuntimeConsole.RuntimeConsole", kContent)
        .Field("DefaultVisible", &Window::DefaultVisible, kContent)
        .Field("toggleKey", &Window::toggleKey, kContent)
        .Field("shakeToOpen", &Window::shakeToOpen, kContent)
        .Field("shakeAcceleration", &Window::shakeAcceleration, kContent)
        .Field("restrictLogCount", &Window::restrictLogCount, kContent)
        .Field("maxLogs", &Window::maxLogs, kContent)
        .Field("floatButton", &Window::floatButton, kContent)
        .Field("controlPanel", &Window::controlPanel, kContent);
    registry.Class<ControlPanel, Component>("RuntimeConsole.ControlPanel", kContent)
        .Field("console", &ControlPanel::console, kContent)
        .Message("ClearLogin", &ControlPanel::ClearLogin);
    registry.Class<FloatButton, Component>("RuntimeConsole.FloatButton", kContent)
        .Field("console", &FloatButton::console, kContent);
}
