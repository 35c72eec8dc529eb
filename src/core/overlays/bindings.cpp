#include "core/overlays/bindings.h"

#include "core/overlays/frame_overlays.h"
#include "platform/binding/registry.h"

using namespace Engine;

void Bindings::Overlays(Registry& registry) {
    registry.Class<ShowFPS, Component>("ShowFPS", kContent)
        .Field("f_UpdateInterval", &ShowFPS::f_UpdateInterval, kContent);
    registry.Class<ShowInfo, Component>("ShowInfo", kContent)
        .Field("updateInterval", &ShowInfo::updateInterval, kContent)
        .Field("debug", &ShowInfo::debug, kContent);

    /// Debug widgets drawn in `Engine.GuiEvent`: rows, columns, labels and buttons, placed from the top left.
    registry.StaticClass("Velk.SimpleGUI")
        .Static("BeginHorizontal", &DebugGui::BeginHorizontal)
        .Static("EndHorizontal", &DebugGui::EndHorizontal)
        .Static("BeginVertical", &DebugGui::BeginVertical)
        .Static("EndVertical", &DebugGui::EndVertical)
        .Static("BeginArea", &DebugGui::BeginArea, Defaults(""))
        .Static("EndArea", &DebugGui::EndArea)
        .Static("Label", [](std::string_view text) { DebugGui::Label(text); })
        .Static("Button", &DebugGui::Button)
        .Static("TextField", &DebugGui::TextField)
        .Static("Toggle", [](bool value, std::string_view text) { return DebugGui::Toggle(value, text); });

    /// Renderer figures for a game's own overlay. `GetDrawCalls` always gives 0; `Engine.Graphics.drawCalls` is the
    /// real count.
    // Scripts rely on the fixed answer; the real count is Engine.Graphics.drawCalls.
    registry.StaticClass("Velk.StatsInfo").Static("GetDrawCalls", [] { return 0; });
}
