#include "platform/script/debug_guards.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include <lua.hpp>

namespace Engine::Detail {

namespace {

/// The registry's keys of the table that `debug.getregistry` gives scripts, and of the debug library's own functions
/// that touch upvalues.
const char kScriptsRegistryKey = 0;
const char kOwnUpvalueFunctionsKey = 0;

/// The functions of these chunks hold what their native entries read: those in front of native members the block of
/// addresses that they hand over, those that make them the caches of the classes' members.
constexpr const char* kSealedChunks[] = {"=binding", "=compiled calls"};

bool IsSealedChunk(const char* source) {
    return std::ranges::any_of(kSealedChunks,
                               [source](const char* sealed) { return std::strcmp(source, sealed) == 0; });
}

/// Whether the function at `index` is one whose upvalues and frame are the client's alone: a C function, or a Lua
/// function of a sealed chunk.
bool IsSealed(lua_State* lua, int index) {
    if (lua_iscfunction(lua, index)) return true;
    lua_Debug function;
    lua_pushvalue(lua, index);
    return lua_getinfo(lua, ">S", &function) && IsSealedChunk(function.source);
}

/// debug.getupvalue(f, n) and debug.setupvalue(f, n, value), which give nothing for a sealed function.
int AccessUpvalue(lua_State* lua, bool get) {
    const int index = luaL_checkint(lua, 2);
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    if (!get) luaL_checkany(lua, 3);
    if (IsSealed(lua, 1)) return 0;
    if (!get) lua_settop(lua, 3);
    const char* name = get ? lua_getupvalue(lua, 1, index) : lua_setupvalue(lua, 1, index);
    if (!name) return 0;
    lua_pushstring(lua, name);
    if (get) lua_insert(lua, -2);
    return get ? 2 : 1;
}

int GetUpvalue(lua_State* lua) {
    return AccessUpvalue(lua, true);
}

int SetUpvalue(lua_State* lua) {
    return AccessUpvalue(lua, false);
}

/// Calls the library's own function, the first upvalue, with every argument.
int CallOwn(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

/// debug.upvaluejoin(f1, n1, f2, n2), which refuses a sealed function on either side; the library's own checks the
/// rest.
int JoinUpvalues(lua_State* lua) {
    for (const int function : {1, 3}) {
        if (lua_isfunction(lua, function) && IsSealed(lua, function))
            return luaL_argerror(lua, function, "Lua function expected");
    }
    return CallOwn(lua);
}

/// The thread that debug.getlocal or debug.setlocal names, and the index before its other arguments.
lua_State* ThreadArgument(lua_State* lua, int& before) {
    before = lua_type(lua, 1) == LUA_TTHREAD ? 1 : 0;
    return before ? lua_tothread(lua, 1) : lua;
}

/// Whether the frame runs a sealed Lua function.
bool RunsSealedCode(lua_State* thread, const lua_Debug& frame) {
    lua_Debug copy = frame;
    return lua_getinfo(thread, "S", &copy) && IsSealedChunk(copy.source);
}

/// The frame at the level that the argument after `before` names, as the library's own finds it.
lua_Debug FrameAt(lua_State* lua, lua_State* thread, int before) {
    lua_Debug frame;
    if (!lua_getstack(thread, luaL_checkint(lua, before + 1), &frame))
        luaL_argerror(lua, before + 1, "level out of range");
    return frame;
}

/// debug.getlocal([thread,] level, n), which gives nil at the frame of a sealed Lua function, as for a local that is
/// not there. A function in place of the level names its parameters, as the library's own does.
int GetLocal(lua_State* lua) {
    int before = 0;
    lua_State* thread = ThreadArgument(lua, before);
    const int index = luaL_checkint(lua, before + 2);
    if (lua_isfunction(lua, before + 1)) return CallOwn(lua);
    const lua_Debug frame = FrameAt(lua, thread, before);
    const char* name = RunsSealedCode(thread, frame) ? nullptr : lua_getlocal(thread, &frame, index);
    if (!name) {
        lua_pushnil(lua);
        return 1;
    }
    lua_xmove(thread, lua, 1);
    lua_pushstring(lua, name);
    lua_insert(lua, -2);
    return 2;
}

/// debug.setlocal([thread,] level, n, value), which sets nothing at the frame of a sealed Lua function, as for a local
/// that is not there.
int SetLocal(lua_State* lua) {
    int before = 0;
    lua_State* thread = ThreadArgument(lua, before);
    const lua_Debug frame = FrameAt(lua, thread, before);
    luaL_checkany(lua, before + 3);
    const int index = luaL_checkint(lua, before + 2);
    const char* name = nullptr;
    if (!RunsSealedCode(thread, frame)) {
        const int top = lua_gettop(thread);
        lua_pushvalue(lua, before + 3);
        lua_xmove(lua, thread, 1);
        name = lua_setlocal(thread, &frame, index);
        lua_settop(thread, top);
    }
    lua_pushstring(lua, name);
    return 1;
}

int GetScriptsRegistry(lua_State* lua) {
    lua_pushlightuserdata(lua, const_cast<char*>(&kScriptsRegistryKey));
    lua_rawget(lua, LUA_REGISTRYINDEX);
    return 1;
}

/// Makes the scripts' registry, with every entry of the state's that a name keys: the library's own.
void MakeScriptsRegistry(lua_State* lua) {
    lua_pushlightuserdata(lua, const_cast<char*>(&kScriptsRegistryKey));
    lua_newtable(lua);
    for (lua_pushnil(lua); lua_next(lua, LUA_REGISTRYINDEX);) {
        if (lua_type(lua, -2) != LUA_TSTRING) {
            lua_pop(lua, 1);
            continue;
        }
        lua_pushvalue(lua, -2);
        lua_insert(lua, -2);
        lua_rawset(lua, -4);
    }
    lua_rawset(lua, LUA_REGISTRYINDEX);
}

/// Sets debug[name] to `function`, with the library's own as its upvalue.
void WrapOwn(lua_State* lua, const char* name, lua_CFunction function) {
    lua_getfield(lua, -1, name);
    lua_pushcclosure(lua, function, 1);
    lua_setfield(lua, -2, name);
}

}  // namespace

void GuardDebugLibrary(lua_State* lua) {
    MakeScriptsRegistry(lua);
    lua_getglobal(lua, "debug");
    lua_pushlightuserdata(lua, const_cast<char*>(&kOwnUpvalueFunctionsKey));
    lua_newtable(lua);
    for (const char* name : {"getupvalue", "setupvalue", "upvaluejoin"}) {
        lua_getfield(lua, -3, name);
        lua_setfield(lua, -2, name);
    }
    lua_rawset(lua, LUA_REGISTRYINDEX);
    for (const auto& [name, function] :
         {luaL_Reg{"getupvalue", GetUpvalue}, {"setupvalue", SetUpvalue}, {"getregistry", GetScriptsRegistry}}) {
        lua_pushcfunction(lua, function);
        lua_setfield(lua, -2, name);
    }
    WrapOwn(lua, "upvaluejoin", JoinUpvalues);
    WrapOwn(lua, "getlocal", GetLocal);
    lua_pushcfunction(lua, SetLocal);
    lua_setfield(lua, -2, "setlocal");
    lua_pop(lua, 1);
}

void PushOwnUpvalueFunctions(lua_State* lua) {
    lua_pushlightuserdata(lua, const_cast<char*>(&kOwnUpvalueFunctionsKey));
    lua_rawget(lua, LUA_REGISTRYINDEX);
}

}  // namespace Engine::Detail
