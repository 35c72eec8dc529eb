#pragma once

struct lua_State;

namespace Engine::Detail {

class LuaHost;

/// Replaces coroutine.resume and coroutine.wrap with forms that count each resume as one nesting of the host. Every
/// resume runs the coroutine on the C stack of its caller, so a coroutine that resumes another, over and over, would
/// otherwise overflow that stack; past the host's bound, resume gives false and "stack overflow", and a wrapped
/// function raises it. The standard functions are not kept anywhere that scripts can reach.
void InstallBoundedCoroutines(LuaHost& host, lua_State* lua);

}  // namespace Engine::Detail
