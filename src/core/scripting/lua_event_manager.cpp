#include "core/scripting/lua_event_manager.h"

#include "platform/script/script_state.h"

namespace Velk {

using namespace Engine;

LuaEvent LuaEventManager::GetEvent(std::string_view name) {
    ScriptState* state = ScriptState::Current();
    const Value found = state ? state->Find(name) : Value();
    if (const auto* table = found.If<ScriptTable>()) return LuaEvent(*table);
    throw Error("Lua table {0} not exists", name);
}

void LuaEventManager::Destroy() {
    SetEnabled(false);  // In case the first frame is still to come.
    focusEvent_.Dispose();
    pauseEvent_.Dispose();
    quitEvent_.Dispose();
}

void LuaEventManager::Start() {
    try {
        focusEvent_ = GetEvent("AppFocusEvent");
        pauseEvent_ = GetEvent("AppPauseEvent");
        quitEvent_ = GetEvent("AppQuitEvent");
    } catch (const std::exception&) {
        Destroy();
        Engine::Destroy(this);
        throw;
    }
}

}  // namespace Velk
