/*
 * Looks up four event tables once, in Attach, and raises each from the matching frame callback,
 * with no further search by path.
 */
#include "platform/script/script_looper.h"

#include "platform/script/script_state.h"

namespace Engine {

namespace {

ScriptHandler RaiserOf(ScriptState& state, std::string_view eventPath) {
    const auto event = FromValue<ScriptTable>(state.Find(eventPath), eventPath);
    // The event is also the receiver, as Lua passes the called table first to `__call`.
    return {event.FindFunction("__call"), event};
}

}  // namespace

void ScriptLooper::Attach(ScriptState& state) {
    fixedUpdate_ = RaiserOf(state, "Engine.FixedUpdateEvent");
    update_ = RaiserOf(state, "Engine.UpdateEvent");
    lateUpdate_ = RaiserOf(state, "Engine.LateUpdateEvent");
    gui_ = RaiserOf(state, "Engine.GuiEvent");
}

void ScriptLooper::FixedUpdate() {
    fixedUpdate_();
}

void ScriptLooper::Update() {
    update_();
}

void ScriptLooper::LateUpdate() {
    lateUpdate_();
}

}  // namespace Engine
