#include "platform/script/nesting_bounds.h"

#include <utility>

#include "platform/script/lua_host.h"

namespace Engine::Detail {

namespace {

LuaHost& HostOf(lua_State* lua) {
    return *static_cast<LuaHost*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

/// Why `coroutine` cannot be resumed by `caller`, or null when it can.
const char* Unresumable(lua_State* caller, lua_State* coroutine) {
    if (coroutine == caller) return "cannot resume running coroutine";
    const int status = lua_status(coroutine);
    if (status == LUA_YIELD) return nullptr;
    if (status != 0) return "cannot resume dead coroutine";
    // A coroutine with frames and no yield has resumed another, which is running now.
    lua_Debug frame;
    if (lua_getstack(coroutine, 0, &frame) > 0) return "cannot resume running coroutine";
    return lua_gettop(coroutine) == 0 ? "cannot resume dead coroutine" : nullptr;
}

/// Resumes `coroutine` with the `count` values on top of `caller`'s stack, which it takes. Leaves on `caller` what
/// the coroutine yielded or returned, and gives their number, or leaves an error and gives -1.
int Resume(lua_State* caller, lua_State* coroutine, int count) {
    LuaHost& host = HostOf(caller);
    const char* refusal = Unresumable(caller, coroutine);
    if (!refusal && !lua_checkstack(coroutine, count + LUA_MINSTACK)) refusal = "too many arguments to resume";
    if (!refusal && !host.EnterResume())
        refusal = "stack overflow: coroutines are resumed inside each other too deeply";
    if (refusal) {
        lua_pushstring(caller, refusal);
        return -1;
    }
    lua_xmove(caller, coroutine, count);
    const int status = lua_resume(coroutine, count);
    host.LeaveResume();
    if (status != 0 && status != LUA_YIELD) {
        lua_xmove(coroutine, caller, 1);
        return -1;
    }
    const int results = lua_gettop(coroutine);
    if (!lua_checkstack(caller, results + 1)) {
        lua_settop(coroutine, 0);
        lua_pushstring(caller, "too many results to resume");
        return -1;
    }
    lua_xmove(coroutine, caller, results);
    return results;
}

int ResumeFunction(lua_State* lua) {
    lua_State* coroutine = lua_tothread(lua, 1);
    luaL_argcheck(lua, coroutine, 1, "coroutine expected");
    const int results = Resume(lua, coroutine, lua_gettop(lua) - 1);
    if (results < 0) {
        lua_pushboolean(lua, 0);
        lua_insert(lua, -2);
        return 2;
    }
    lua_pushboolean(lua, 1);
    lua_insert(lua, -(results + 1));
    return results + 1;
}

/// An error keeps its value; a text one gains the place of the call, as with any error raised by a function.
int WrappedCall(lua_State* lua) {
    const int results = Resume(lua, lua_tothread(lua, lua_upvalueindex(2)), lua_gettop(lua));
    if (results >= 0) return results;
    if (lua_type(lua, -1) == LUA_TSTRING) {
        luaL_where(lua, 1);
        lua_insert(lua, -2);
        lua_concat(lua, 2);
    }
    HostOf(lua).NoteRunningThread(lua);
    return lua_error(lua);
}

int WrapFunction(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_State* coroutine = lua_newthread(lua);
    lua_pushvalue(lua, 1);
    lua_xmove(lua, coroutine, 1);
    lua_pushcclosure(lua, WrappedCall, 2);
    return 1;
}

/// Calls the standard function that the second upvalue holds, on the caller's own frame.
int CountedCall(lua_State* lua) {
    LuaHost& host = HostOf(lua);
    const auto standard = reinterpret_cast<lua_CFunction>(lua_touserdata(lua, lua_upvalueindex(2)));
    if (!host.EnterResume()) return luaL_error(lua, "stack overflow: calls are nested too deeply");
    // A script's error passes through here on its way up.
    struct Leave {
        LuaHost& host;
        ~Leave() { host.LeaveResume(); }
    } const leave{host};
    return standard(lua);
}

void Replace(LuaHost& host, lua_State* lua, const char* table, const char* name, lua_CFunction function,
             lua_CFunction standard = nullptr) {
    lua_getglobal(lua, table);
    lua_pushlightuserdata(lua, &host);
    lua_pushlightuserdata(lua, reinterpret_cast<void*>(standard));
    lua_pushcclosure(lua, function, 2);
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

}  // namespace

void InstallNestingBounds(LuaHost& host, lua_State* lua) {
    Replace(host, lua, "coroutine", "resume", ResumeFunction);
    Replace(host, lua, "coroutine", "wrap", WrapFunction);
    for (const auto& [table, name] : {std::pair{"string", "gsub"}, std::pair{"table", "sort"}}) {
        lua_getglobal(lua, table);
        lua_getfield(lua, -1, name);
        const lua_CFunction standard = lua_tocfunction(lua, -1);
        lua_pop(lua, 2);
        if (!standard) throw Error("the standard {}.{} is not a C function", table, name);
        Replace(host, lua, table, name, CountedCall, standard);
    }
}

}  // namespace Engine::Detail
