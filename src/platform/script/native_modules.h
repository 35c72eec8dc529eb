#pragma once

struct lua_State;

/// Registers the protocol-buffers module as "pb" and leaves it on the stack.
extern "C" int luaopen_pb(lua_State* lua);

namespace Engine {

class ScriptState;

/// Lets scripts require "pb", "cjson" and "cjson.safe".
void OpenNativeModules(ScriptState& state);

}  // namespace Engine
