/*
 * Builds, in Lua, a routine body that waits for the end of the frame and then calls the given
 * function.
 */
#include "core/scripting/end_of_frame.h"

#include "platform/script/script_state.h"

namespace Framework {

using namespace Engine;

ScriptFunction EndOfFrameRoutine(const ScriptFunction& callback) {
    // The callback is cleared before it is called, so running the body again waits but calls
    // nothing, even if the first call raised.
    constexpr std::string_view kRoutine = R"lua(
        local callback = ...
        return function()
            Engine.Routine.WaitEndOfFrame()
            local once = callback
            callback = nil
            if once then once() end
        end)lua";
    ScriptState* state = ScriptState::Current();
    return state ? state->Load(kRoutine, "WaitForEndOfFrameCO").Call<ScriptFunction>(callback) : ScriptFunction();
}

}  // namespace Framework
