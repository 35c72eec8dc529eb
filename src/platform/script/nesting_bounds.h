#pragma once

struct lua_State;

namespace Engine::Detail {

class LuaHost;

/// Counts as one nesting of the host each of the standard functions that run scripts deeper on the C stack:
///
/// - coroutine.resume and coroutine.wrap, whose coroutine runs on the C stack of its caller, so that coroutines that
///   resume one another would otherwise overflow it however small each one is. Past the host's bound, resume gives
///   false and "stack overflow", and a wrapped function raises it.
/// - string.gsub with a function or table, which holds a large buffer on the C stack while the function runs, and
///   table.sort, whose comparison may sort again. Past the bound they raise "stack overflow".
///
/// The standard functions are not kept anywhere that scripts can reach.
void InstallNestingBounds(LuaHost& host, lua_State* lua);

}  // namespace Engine::Detail
