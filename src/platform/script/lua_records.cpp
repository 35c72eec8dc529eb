#include <cstring>

#include "platform/binding/registry.h"
#include "platform/script/lua_binder.h"
#include "platform/script/lua_host.h"

// A script's record, such as a Vector3, is a userdata that holds the record's own bytes and nothing else, so that
// reading one costs what a hand-written one does: a userdata of its size, and no finaliser when it needs none. What
// it is comes from its metatable, which is its class's and which scripts cannot give to a userdata of their own; and
// from its size, which is the record's, and never that of an object's box, so that neither is taken for the other
// whatever a script writes into a record.
namespace Engine::Detail {

const RecordType* LuaHost::RecordAt(lua_State* lua, int index, void*& data) const {
    if (lua_type(lua, index) != LUA_TUSERDATA || !lua_getmetatable(lua, index)) return nullptr;
    const auto found = recordOfMetatable_.find(lua_topointer(lua, -1));
    lua_pop(lua, 1);
    if (found == recordOfMetatable_.end() || lua_objlen(lua, index) != RecordBoxSize(*found->second)) return nullptr;
    data = lua_touserdata(lua, index);
    return found->second;
}

void LuaHost::PushRecord(lua_State* lua, const RecordType& type, const void* data) {
    // Lua aligns a userdata's bytes as it aligns its own values.
    if (type.alignment > alignof(double)) throw Error("scripts cannot hold a record aligned to {}", type.alignment);
    const int metatable = RecordMetatable(lua, type);
    void* bytes = lua_newuserdata(lua, RecordBoxSize(type));
    type.trivial ? static_cast<void>(std::memcpy(bytes, data, type.size)) : type.copy(bytes, data);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, metatable);
    lua_setmetatable(lua, -2);
}

int LuaHost::RecordMetatable(lua_State* lua, const RecordType& type) {
    // Reads mostly make records of one type after another.
    if (&type == lastRecord_.type) return lastRecord_.metatable;
    const auto known = recordMetatables_.find(&type);
    const int metatable = known != recordMetatables_.end() ? known->second : MakeRecordMetatable(lua, type);
    lastRecord_ = {&type, metatable};
    return metatable;
}

int LuaHost::MakeRecordMetatable(lua_State* lua, const RecordType& type) {
    const ClassInfo* info = Registry::Get().Find(*type.native);
    if (!info) throw Error("scripts cannot be given a record of an undeclared class");
    PushInstanceMetatable(*this, lua, *info);
    lua_remove(lua, -2);
    if (!type.trivial) {
        lua_pushlightuserdata(lua, this);
        lua_pushlightuserdata(lua, const_cast<RecordType*>(&type));
        lua_pushcclosure(lua, CollectRecord, 2);
        lua_setfield(lua, -2, "__gc");
    }
    // Known by its address only once the reference holds it.
    const void* address = lua_topointer(lua, -1);
    const int metatable = recordMetatables_[&type] = luaL_ref(lua, LUA_REGISTRYINDEX);
    recordOfMetatable_[address] = &type;
    return metatable;
}

int LuaHost::CollectRecord(lua_State* lua) {
    const auto& host = *static_cast<const LuaHost*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const auto* type = static_cast<const RecordType*>(lua_touserdata(lua, lua_upvalueindex(2)));
    void* data = nullptr;
    if (host.RecordAt(lua, 1, data) != type) return 0;
    type->destroy(data);
    // A finaliser may bring it back, or a script call this one again: its bytes are no record any more.
    lua_pushnil(lua);
    lua_setmetatable(lua, 1);
    return 0;
}

}  // namespace Engine::Detail
