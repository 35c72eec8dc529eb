#pragma once

struct lua_State;

namespace google::protobuf {
class Message;
}

// Messages as Lua tables; docs/scripting.md describes the mapping.
namespace Engine::Protobuf {

/// Fills the message from the table on top of the stack. A value that does not fit raises an Error naming its field.
void ReadTable(lua_State* lua, google::protobuf::Message& message);

void PushTable(lua_State* lua, const google::protobuf::Message& message);

}  // namespace Engine::Protobuf
