// A native library that a script loads with `package.loadlib`: it finds the Lua API in the program.
#include <lua.hpp>

namespace {

int Twice(lua_State* lua) {
    lua_pushnumber(lua, 2 * luaL_checknumber(lua, 1));
    return 1;
}

}  // namespace

extern "C" int luaopen_probe_module(lua_State* lua) {
    lua_newtable(lua);
    lua_pushcfunction(lua, Twice);
    lua_setfield(lua, -2, "twice");
    return 1;
}
