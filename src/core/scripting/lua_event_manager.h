#pragma once

#include "core/scripting/lua_event.h"
#include "platform/scene/component.h"

namespace Velk {

/// Raises the scripts' global events "AppFocusEvent", "AppPauseEvent" and "AppQuitEvent". It looks them up in the
/// current script state on its first frame, and destroys itself if one is missing.
class LuaEventManager final : public Engine::Component {
public:
    /// Raises when there is no such global table.
    static LuaEvent GetEvent(std::string_view name);

    /// From here on, no notice reaches the scripts.
    void Destroy();

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override { focusEvent_.Call(hasFocus); }
    void OnApplicationPause(bool paused) override { pauseEvent_.Call(paused); }
    void OnApplicationQuit() override { quitEvent_.Call(); }

private:
    LuaEvent focusEvent_, pauseEvent_, quitEvent_;
};

}  // namespace Velk
