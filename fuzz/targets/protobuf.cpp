// Scripts' protobuf messages: a descriptor set given to pb.load, then bytes given to pb.decode as each message type
// that the set declares, and what decodes given to pb.encode and decoded again, as a script does with a server's
// packets. The input is a big-endian length of two bytes, the descriptor set of that length, and the message's bytes.
// Calls go through Lua, as a script makes them; an error they raise is a script's answer to bad bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.pb.h>
#include <lua.hpp>

#include "platform/script/native_modules.h"

namespace {

/// Enough for the types of any real game's schema, and few enough that a set of thousands stays quick.
constexpr int kMaxTypes = 32;

/// Calls pb.NAME with string arguments, leaving its one result, or nothing when it raised.
bool CallPb(lua_State* lua, const char* name, std::initializer_list<std::string_view> arguments) {
    lua_getglobal(lua, "pb");
    lua_getfield(lua, -1, name);
    lua_remove(lua, -2);
    for (std::string_view argument : arguments) lua_pushlstring(lua, argument.data(), argument.size());
    if (lua_pcall(lua, static_cast<int>(arguments.size()), 1, 0) == 0) return true;
    lua_pop(lua, 1);
    return false;
}

/// Decodes the bytes as the type; what decodes encodes, and that decodes again.
void DecodeAs(lua_State* lua, const std::string& type, std::string_view bytes) {
    if (!CallPb(lua, "decode", {type, bytes})) return;
    lua_getglobal(lua, "pb");
    lua_getfield(lua, -1, "encode");
    lua_remove(lua, -2);
    lua_pushlstring(lua, type.data(), type.size());
    lua_pushvalue(lua, -3);
    if (lua_pcall(lua, 2, 1, 0) == 0 && lua_type(lua, -1) == LUA_TSTRING) {
        size_t size = 0;
        const char* encoded = lua_tolstring(lua, -1, &size);
        const std::string again(encoded, size);
        if (CallPb(lua, "decode", {type, again})) lua_pop(lua, 1);
    }
    lua_pop(lua, 2);
}

/// The full names of the set's messages, nested ones too, up to the bound.
void CollectTypes(const std::string& scope, const google::protobuf::DescriptorProto& type,
                  std::vector<std::string>& names) {
    if (names.size() >= kMaxTypes) return;
    const std::string name = scope.empty() ? type.name() : scope + "." + type.name();
    names.push_back(name);
    for (const auto& nested : type.nested_type()) CollectTypes(name, nested, names);
}

std::vector<std::string> MessageTypes(std::string_view descriptorSet) {
    google::protobuf::FileDescriptorSet set;
    std::vector<std::string> names;
    if (!set.ParseFromArray(descriptorSet.data(), static_cast<int>(descriptorSet.size()))) return names;
    for (const auto& file : set.file())
        for (const auto& type : file.message_type()) CollectTypes(file.package(), type, names);
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t setSize =
        std::min<std::size_t>(static_cast<std::uint8_t>(input[0]) << 8 | static_cast<std::uint8_t>(input[1]), size - 2);
    const std::string_view descriptorSet = input.substr(2, setSize);
    const std::string_view message = input.substr(2 + setSize);

    lua_State* lua = luaL_newstate();
    lua_pushcfunction(lua, luaopen_pb);
    lua_call(lua, 0, 0);
    if (CallPb(lua, "load", {descriptorSet})) {
        lua_pop(lua, 1);
        for (const std::string& type : MessageTypes(descriptorSet)) DecodeAs(lua, type, message);
    }
    lua_close(lua);
    return 0;
}
