#pragma once

#include "platform/script/lua_host.h"

// Makes the registry's classes usable from Lua. Members are looked up on first use, so binding costs little.
namespace Engine::Detail {

/// Readies the calls that compiled script code makes through the FFI; without the JIT there are none.
void PrepareCompiledCalls(LuaHost& host);

/// Puts the class's table at its dotted name, making the namespaces on the way.
void PublishClass(LuaHost& host, const ClassInfo& info);

/// Pushes the closure that the __index and __newindex of the class's objects or records share, and above it their
/// metatable; gives the closure, whose address the class's boxes hold.
void* PushInstanceMetatable(LuaHost& host, lua_State* lua, const ClassInfo& info);

}  // namespace Engine::Detail
