#include "platform/script/debug_guards.h"

#include <initializer_list>

#include <lua.hpp>

namespace Engine::Detail {

namespace {

/// The registry's key of the table that `debug.getregistry` gives scripts.
const char kScriptsRegistryKey = 0;

/// debug.getupvalue(f, n) and debug.setupvalue(f, n, value), which give nothing for a C function.
int AccessUpvalue(lua_State* lua, bool get) {
    const int index = luaL_checkint(lua, 2);
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    if (!get) luaL_checkany(lua, 3);
    if (lua_iscfunction(lua, 1)) return 0;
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

}  // namespace

void GuardDebugLibrary(lua_State* lua) {
    MakeScriptsRegistry(lua);
    lua_getglobal(lua, "debug");
    for (const auto& [name, function] :
         {luaL_Reg{"getupvalue", GetUpvalue}, {"setupvalue", SetUpvalue}, {"getregistry", GetScriptsRegistry}}) {
        lua_pushcfunction(lua, function);
        lua_setfield(lua, -2, name);
    }
    lua_pop(lua, 1);
}

}  // namespace Engine::Detail
