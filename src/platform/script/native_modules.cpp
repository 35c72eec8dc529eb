/*
 * Runs each module's opener at once and stores its result in package.loaded, where require looks
 * first, so no file search is needed.
 */
#include "platform/script/native_modules.h"

#include <lua.hpp>

#include "platform/script/lua_host.h"
#include "platform/script/script_state.h"

extern "C" int luaopen_cjson(lua_State* lua);
extern "C" int luaopen_cjson_safe(lua_State* lua);

namespace Engine {

namespace {

int OpenAll(lua_State* lua) {
    constexpr luaL_Reg kModules[] = {{"pb", luaopen_pb}, {"cjson", luaopen_cjson}, {"cjson.safe", luaopen_cjson_safe}};
    lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
    for (const auto& [name, open] : kModules) {
        lua_pushcfunction(lua, open);
        // Keeps exactly one result, so the loaded table lies at -2 for the store.
        lua_call(lua, 0, 1);
        lua_setfield(lua, -2, name);
    }
    return 0;
}

}  // namespace

void OpenNativeModules(ScriptState& state) {
    Detail::LuaHost& host = state.Host();
    const Detail::LuaHost::Scope scope(host);
    host.PushErrorHandler();
    const int handler = lua_gettop(host.Main());
    // Making the closure allocates, and the protected call has not begun yet, so running out of
    // memory needs this guard.
    host.Protect([&] { lua_pushcfunction(host.Main(), OpenAll); });
    host.Call(handler, 0);
}

}  // namespace Engine
