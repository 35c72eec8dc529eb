#pragma once

struct lua_State;

namespace Engine::Detail {

/// Keeps the debug library away from what native code trusts, whatever a script hands it:
///
/// - `getupvalue` and `setupvalue` touch no C function's upvalues, as in Lua 5.1: the client's C functions keep the
///   native addresses that they read there.
/// - `getregistry` gives the scripts' own table, which starts with the library's entries, such as `_LOADED`: the
///   state's registry holds the client's references and their list of free ones.
///
/// Installed before any script runs, so that no script holds the library's own functions.
void GuardDebugLibrary(lua_State* lua);

}  // namespace Engine::Detail
