#pragma once

struct lua_State;

namespace Engine::Detail {

/// The name of the chunk of the Lua functions in front of native members, which hold the block of addresses that
/// their native entry reads.
inline constexpr char kSealedChunkName[] = "=binding";

/// Keeps the debug library away from what native code trusts, whatever a script hands it:
///
/// - `getupvalue` and `setupvalue` touch no C function's upvalues, as in Lua 5.1, and no upvalue of the functions in
///   front of native members; `upvaluejoin` refuses those functions, and `getlocal` and `setlocal` see nothing of
///   their frames. The client's C functions keep the native addresses that they read there, and those in front of
///   members the block that they hand their native entry.
/// - `getregistry` gives the scripts' own table, which starts with the library's entries, such as `_LOADED`: the
///   state's registry holds the client's references and their list of free ones.
///
/// Installed before any script runs, so that no script holds the library's own functions.
void GuardDebugLibrary(lua_State* lua);

/// (f, holder): joins every upvalue of the Lua function f named `recording` to the first of the Lua function holder,
/// which is none of those in front of native members: so the functions in front of members share the one flag that
/// tells them that the JIT records a trace.
int JoinRecording(lua_State* lua);

}  // namespace Engine::Detail
