/*
 * Registers the Lua module `pb`, through which scripts load message types and turn tables into
 * bytes and back. Its functions are closures over one shared Schema, so the types given to `load`
 * are those that `encode` and `decode` find later. Each call passes through Protected, which
 * supplies the schema and carries C++ failures over to Lua.
 */
#include <lua.hpp>

#include "platform/diagnostics/error.h"
#include "platform/script/native_modules.h"
#include "platform/script/protobuf/schema.h"
#include "platform/script/protobuf/tables.h"

namespace Engine::Protobuf {

namespace {

/// Lives in a userdata that the module's functions share. It is empty once the closing state has finalised it, after
/// which other finalisers may still run.
using SchemaBox = std::unique_ptr<Schema>;

// The box gets its finaliser while still empty and the Schema is made last, so a Lua error on the
// way leaks no Schema. The finaliser resets the pointer, which lets Protected test it for null
// afterwards.
void PushSchemaBox(lua_State* lua) {
    auto* box = new (lua_newuserdata(lua, sizeof(SchemaBox))) SchemaBox();
    lua_newtable(lua);
    lua_pushcfunction(lua, [](lua_State* closing) {
        static_cast<SchemaBox*>(lua_touserdata(closing, 1))->reset();
        return 0;
    });
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
    *box = std::make_unique<Schema>();
}

std::string_view TextArgument(lua_State* lua, int index) {
    // Numbers are refused too, since lua_tolstring would convert them in place.
    if (lua_type(lua, index) != LUA_TSTRING)
        throw Error("argument {}: expected a string, got {}", index, luaL_typename(lua, index));
    size_t size = 0;
    const char* bytes = lua_tolstring(lua, index, &size);
    return {bytes, size};
}

void Load(lua_State* lua, Schema& schema) {
    schema.Load(TextArgument(lua, 1));
    lua_pushboolean(lua, true);
}

void Encode(lua_State* lua, Schema& schema) {
    const auto message = schema.NewMessage(TextArgument(lua, 1));
    if (!lua_istable(lua, 2)) throw Error("argument 2: expected a table, got {}", luaL_typename(lua, 2));
    // Drops extra arguments, because ReadTable takes the table from the top of the stack.
    lua_settop(lua, 2);
    ReadTable(lua, *message);
    const std::string bytes = Serialize(*message);
    lua_pushlstring(lua, bytes.data(), bytes.size());
}

void Decode(lua_State* lua, Schema& schema) {
    const auto message = schema.NewMessage(TextArgument(lua, 1));
    Parse(TextArgument(lua, 2), *message);
    PushTable(lua, *message);
}

/// Runs a function that pushes one result, and turns its C++ error into a Lua error. The upvalues are the schema's
/// box and the function's name.
template <void (*kFunction)(lua_State*, Schema&)>
int Protected(lua_State* lua) {
    try {
        const SchemaBox& schema = *static_cast<SchemaBox*>(lua_touserdata(lua, lua_upvalueindex(1)));
        if (!schema) throw Error("the state is closing");
        kFunction(lua, *schema);
        return 1;
    } catch (const std::exception& error) {
        lua_settop(lua, 0);
        lua_pushstring(lua, *error.what() ? error.what() : "it failed, and no reason was given");
    }
    // Raised outside the catch block, since luaL_error may jump without unwinding and leave the
    // exception object undestroyed. The message is a Lua string at index 1 by then.
    return luaL_error(lua, "pb.%s: %s", lua_tostring(lua, lua_upvalueindex(2)), lua_tostring(lua, 1));
}

}  // namespace

}  // namespace Engine::Protobuf

int luaopen_pb(lua_State* lua) {
    using namespace Engine::Protobuf;
    constexpr luaL_Reg kFunctions[] = {
        {"load", Protected<Load>}, {"encode", Protected<Encode>}, {"decode", Protected<Decode>}};
    constexpr luaL_Reg kNone[] = {{}};

    luaL_register(lua, "pb", kNone);
    PushSchemaBox(lua);
    for (const auto& [name, function] : kFunctions) {
        // The closure takes this copy of the box and the name as its two upvalues, which leaves
        // the module table at -3, below the box and the closure.
        lua_pushvalue(lua, -1);
        lua_pushstring(lua, name);
        lua_pushcclosure(lua, function, 2);
        lua_setfield(lua, -3, name);
    }
    lua_pop(lua, 1);
    return 1;
}
