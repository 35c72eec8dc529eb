#pragma once

struct lua_State;

namespace Engine::Detail {

/// Keeps the debug library away from what native code trusts, whatever a script hands it:
///
/// - `getupvalue` and `setupvalue` touch no C function's upvalues, as in Lua 5.1, and no upvalue of the binding's Lua
///   functions, those in front of native members and those that make them; `upvaluejoin` refuses those functions, and
///   `getlocal` and `setlocal` see nothing of their frames. The client's C functions keep the native addresses that
///   they read there, the functions in front of members the block that they hand their native entry, and the others
///   the caches of the classes' members, which the C functions read as they find them.
/// - `getregistry` gives the scripts' own table, which starts with the library's entries, such as `_LOADED`: the
///   state's registry holds the client's references and their list of free ones.
///
/// Installed before any script runs, so that no script holds the library's own functions.
void GuardDebugLibrary(lua_State* lua);

/// Pushes a table of the debug library's own `getupvalue`, `setupvalue` and `upvaluejoin`, for the binding's Lua.
void PushOwnUpvalueFunctions(lua_State* lua);

}  // namespace Engine::Detail
