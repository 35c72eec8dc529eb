/*
 * Turns a protobuf message into a Lua table by walking its descriptor through reflection.
 * PushMessage makes the table and sends each field it keeps to PushField, which picks the map,
 * sequence or single form; all three end in PushValue, which starts a new TablePusher for a nested
 * message. Each push leaves exactly one value on the Lua stack, and the callers' relative indices
 * depend on that.
 */
#include <string>
#include <utility>

#include <google/protobuf/message.h>
#include <lua.hpp>

#include "platform/script/protobuf/tables.h"

namespace Engine::Protobuf {

namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

/// Pushes the fields of one message.
class TablePusher {
public:
    TablePusher(lua_State* lua, const pb::Message& message)
        : lua_(lua), message_(message), fields_(*message.GetReflection()) {}

    void PushMessage() const {
        const pb::Descriptor& type = *message_.GetDescriptor();
        // Each enclosing level keeps its table on the stack while this one is filled, so room is
        // asked for again at every level.
        luaL_checkstack(lua_, LUA_MINSTACK, "a message is nested too deeply");
        lua_createtable(lua_, 0, type.field_count());
        for (int i = 0; i < type.field_count(); ++i) {
            const Field* field = type.field(i);
            // An unset field with presence is left out unless its schema declares a default, which
            // is then pushed. Fields without presence are always pushed, as 0, "" or an empty
            // table if need be; the first test also keeps HasField away from repeated fields, for
            // which it must not be called.
            if (field->has_presence() && !field->has_default_value() && !fields_.HasField(message_, field)) continue;
            // An unset oneof member is left out even if it declares a default; otherwise the table
            // could show two members of one oneof, which ReadTable refuses.
            if (field->real_containing_oneof() && !fields_.HasField(message_, field)) continue;
            PushField(field);
            lua_setfield(lua_, -2, field->name().c_str());
        }
    }

private:
    void PushField(const Field* field) const {
        // A map field also counts as repeated, so it must be tested first or it would come out as
        // a list of entries.
        if (field->is_map()) return PushMap(field);
        if (field->is_repeated()) return PushSequence(field);
        PushValue(field);
    }

    void PushSequence(const Field* field) const {
        const int count = fields_.FieldSize(message_, field);
        lua_createtable(lua_, count, 0);
        for (int i = 0; i < count; ++i) {
            PushValue(field, i);
            lua_rawseti(lua_, -2, i + 1);
        }
    }

    // Reflection shows a map as repeated entry messages, each with a key and a value field. Both
    // are pushed above the table, and lua_rawset pops the pair; a later entry with an equal key
    // replaces the earlier one.
    void PushMap(const Field* field) const {
        const int count = fields_.FieldSize(message_, field);
        lua_createtable(lua_, 0, count);
        for (int i = 0; i < count; ++i) {
            const TablePusher entry(lua_, fields_.GetRepeatedMessage(message_, field, i));
            entry.PushValue(field->message_type()->map_key());
            entry.PushValue(field->message_type()->map_value());
            lua_rawset(lua_, -3);
        }
    }

    /// `index` counts for a repeated field only.
    void PushValue(const Field* field, int index = 0) const {
        using Fields = pb::Reflection;
        // Reflection has separate getters for single and repeated fields, and calling the wrong
        // kind is a fatal error in the library.
        const auto get = [&](auto single, auto repeated) -> decltype(auto) {
            return field->is_repeated() ? (fields_.*repeated)(message_, field, index)
                                        : (fields_.*single)(message_, field);
        };
        switch (field->cpp_type()) {
            case Field::CPPTYPE_INT32: return PushInteger(get(&Fields::GetInt32, &Fields::GetRepeatedInt32));
            case Field::CPPTYPE_INT64: return PushInteger(get(&Fields::GetInt64, &Fields::GetRepeatedInt64));
            case Field::CPPTYPE_UINT32: return PushInteger(get(&Fields::GetUInt32, &Fields::GetRepeatedUInt32));
            case Field::CPPTYPE_UINT64: return PushInteger(get(&Fields::GetUInt64, &Fields::GetRepeatedUInt64));
            case Field::CPPTYPE_ENUM: return PushInteger(get(&Fields::GetEnumValue, &Fields::GetRepeatedEnumValue));
            case Field::CPPTYPE_DOUBLE:
                return lua_pushnumber(lua_, get(&Fields::GetDouble, &Fields::GetRepeatedDouble));
            case Field::CPPTYPE_FLOAT: return lua_pushnumber(lua_, get(&Fields::GetFloat, &Fields::GetRepeatedFloat));
            case Field::CPPTYPE_BOOL: return lua_pushboolean(lua_, get(&Fields::GetBool, &Fields::GetRepeatedBool));
            case Field::CPPTYPE_STRING: return PushText(get(&Fields::GetString, &Fields::GetRepeatedString));
            case Field::CPPTYPE_MESSAGE: return TablePusher(lua_, Nested(field, index)).PushMessage();
        }
    }

    const pb::Message& Nested(const Field* field, int index) const {
        return field->is_repeated() ? fields_.GetRepeatedMessage(message_, field, index)
                                    : fields_.GetMessage(message_, field);
    }

    /// One that a Lua number cannot hold exactly travels as decimal text.
    template <class T>
    void PushInteger(T number) const {
        // Doubles hold every whole number up to 2^53: 9007199254740992 is pushed as a number,
        // 9007199254740993 as text. The std::cmp functions matter for uint64_t, where a plain `<`
        // would turn the negative limit into a huge unsigned one and send small numbers out as
        // text.
        constexpr int64_t kExactLimit = int64_t{1} << 53;
        if (std::cmp_greater(number, kExactLimit) || std::cmp_less(number, -kExactLimit))
            return PushText(std::to_string(number));
        lua_pushnumber(lua_, static_cast<double>(number));
    }

    void PushText(const std::string& text) const { lua_pushlstring(lua_, text.data(), text.size()); }

    lua_State* lua_;
    const pb::Message& message_;
    const pb::Reflection& fields_;
};

}  // namespace

void PushTable(lua_State* lua, const pb::Message& message) {
    TablePusher(lua, message).PushMessage();
}

}  // namespace Engine::Protobuf
