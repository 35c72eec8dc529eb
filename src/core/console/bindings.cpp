/*
 * Exposes the console window, its control panel and its floating button to scripts and content.
 * Plain settings and references are registered as fields, while the two display states go through
 * their setters, so that a script's change also switches the scene objects on or off.
 */
#include "core/console/bindings.h"

#include "core/console/console_controls.h"
#include "platform/binding/registry.h"

using Engine::Component;
using Engine::kScriptsAndContent;

void Bindings::Console(Engine::Registry& registry) {
    using Window = RuntimeConsole::RuntimeConsole;
    using RuntimeConsole::ControlPanel;
    using RuntimeConsole::FloatButton;

    // The quoted names are the ones scripts and content use, so renaming a C++ member leaves them
    // valid, but changing a string does not.
    registry.Class<Window, Component>("RuntimeConsole.RuntimeConsole")
        .Field("DefaultVisible", &Window::DefaultVisible, kScriptsAndContent)
        .Field("toggleKey", &Window::toggleKey, kScriptsAndContent)
        .Field("shakeToOpen", &Window::shakeToOpen, kScriptsAndContent)
        .Field("shakeAcceleration", &Window::shakeAcceleration, kScriptsAndContent)
        .Field("restrictLogCount", &Window::restrictLogCount, kScriptsAndContent)
        .Field("maxLogs", &Window::maxLogs, kScriptsAndContent)
        .Field("floatButton", &Window::floatButton, kScriptsAndContent)
        .Field("controlPanel", &Window::controlPanel, kScriptsAndContent)
        .Property("Visible", &Window::Visible, &Window::SetVisible, Engine::kScripts)
        .Property("Showing", &Window::Showing, &Window::SetShowing, Engine::kScripts)
        .Method("SetFilter", &Window::SetFilter)
        .Method("Clear", &Window::Clear);
    // ClearLogin is registered for templates to wire up; the panel's other button handlers are
    // connected in its Start.
    registry.Class<ControlPanel, Component>("RuntimeConsole.ControlPanel")
        .Field("console", &ControlPanel::console, kScriptsAndContent)
        .Message("ClearLogin", &ControlPanel::ClearLogin);
    registry.Class<FloatButton, Component>("RuntimeConsole.FloatButton")
        .Field("console", &FloatButton::console, kScriptsAndContent);
}
