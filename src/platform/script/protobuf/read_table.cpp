/*
 * Fills a protobuf message from the Lua table on top of the stack, led by the message's
 * descriptor, so table keys that name no field are ignored. ReadMessage brings each field's value
 * to the top; ReadField picks the map, sequence or single form, and ReadValue converts by type and
 * hands the result to Store. Nested messages recurse with a new TableReader one level deeper. A
 * value that does not fit throws at once, leaving the message partly filled.
 */
#include <charconv>
#include <cmath>
#include <limits>

#include <google/protobuf/message.h>
#include <lua.hpp>

#include "platform/diagnostics/error.h"
#include "platform/script/protobuf/tables.h"
#include "platform/text/utf8.h"

namespace Engine::Protobuf {

namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

/// What the library itself parses; it also ends a table that holds itself.
constexpr int kMaxDepth = 100;

/// Reads one message. Each method takes its value from the top of the stack and leaves it there.
class TableReader {
public:
    TableReader(lua_State* lua, pb::Message& message, int depth)
        : lua_(lua), message_(message), fields_(*message.GetReflection()), depth_(depth) {}

    void ReadMessage() {
        const pb::Descriptor& type = *message_.GetDescriptor();
        // The outermost message has depth 0, so 100 levels below it are accepted and the next one
        // throws.
        if (depth_ > kMaxDepth || !lua_checkstack(lua_, LUA_MINSTACK))
            throw Error("{} is nested too deeply", type.full_name());
        for (int i = 0; i < type.field_count(); ++i) {
            const Field* field = type.field(i);
            // An absent key and a nil value look the same here, and both leave the field unset.
            // Unlike the raw reads of sequences, this lookup honours an __index metamethod.
            lua_getfield(lua_, -1, field->name().c_str());
            if (!lua_isnil(lua_, -1)) ReadField(field);
            lua_pop(lua_, 1);
        }
    }

private:
    void ReadField(const Field* field) {
        if (field->is_map()) return ReadMap(field);
        if (field->is_repeated()) return ReadSequence(field);
        const pb::OneofDescriptor* choice = field->real_containing_oneof();
        // Setting a second member would silently clear the first, so it is refused. The fields of
        // a proto3 `optional` do not count, as their oneof is synthetic.
        if (choice && fields_.HasOneof(message_, choice))
            throw Error("{} has more than one field set", choice->full_name());
        ReadValue(field);
    }

    // Elements 1 to the table's length are appended in order. A hole within that length reads as
    // nil and fails the type check, and other keys are ignored.
    void ReadSequence(const Field* field) {
        Require(field, LUA_TTABLE);
        const int count = static_cast<int>(lua_objlen(lua_, -1));
        for (int i = 1; i <= count; ++i) {
            lua_rawgeti(lua_, -1, i);
            ReadValue(field);
            lua_pop(lua_, 1);
        }
    }

    void ReadMap(const Field* field) {
        Require(field, LUA_TTABLE);
        lua_pushnil(lua_);
        while (lua_next(lua_, -2)) {
            // An entry is a message of its own and counts as a level, so a message held as a map
            // value lies two levels below this one.
            TableReader entry(lua_, *fields_.AddMessage(&message_, field), depth_ + 1);
            entry.ReadValue(field->message_type()->map_value());
            // The value is read and popped first, which brings the key to the top for the next
            // read. The key then stays there, as lua_next needs it to find the following pair.
            lua_pop(lua_, 1);
            entry.ReadValue(field->message_type()->map_key());
        }
    }

    void ReadValue(const Field* field) {
        using Fields = pb::Reflection;
        switch (field->cpp_type()) {
            case Field::CPPTYPE_INT32:
                return Store(field, Integer<int32_t>(field), &Fields::SetInt32, &Fields::AddInt32);
            case Field::CPPTYPE_INT64:
                return Store(field, Integer<int64_t>(field), &Fields::SetInt64, &Fields::AddInt64);
            case Field::CPPTYPE_UINT32:
                return Store(field, Integer<uint32_t>(field), &Fields::SetUInt32, &Fields::AddUInt32);
            case Field::CPPTYPE_UINT64:
                return Store(field, Integer<uint64_t>(field), &Fields::SetUInt64, &Fields::AddUInt64);
            case Field::CPPTYPE_DOUBLE: return Store(field, Number(field), &Fields::SetDouble, &Fields::AddDouble);
            case Field::CPPTYPE_FLOAT:
                return Store(field, static_cast<float>(Number(field)), &Fields::SetFloat, &Fields::AddFloat);
            case Field::CPPTYPE_BOOL: return Store(field, Boolean(field), &Fields::SetBool, &Fields::AddBool);
            case Field::CPPTYPE_ENUM:
                return Store(field, Enumerator(field), &Fields::SetEnumValue, &Fields::AddEnumValue);
            case Field::CPPTYPE_STRING: return Store(field, String(field), &Fields::SetString, &Fields::AddString);
            case Field::CPPTYPE_MESSAGE: return ReadNested(field);
        }
    }

    void ReadNested(const Field* field) {
        Require(field, LUA_TTABLE);
        // The nested message is created before its table is read, so even an empty table marks the
        // field as set.
        pb::Message* nested =
            field->is_repeated() ? fields_.AddMessage(&message_, field) : fields_.MutableMessage(&message_, field);
        TableReader(lua_, *nested, depth_ + 1).ReadMessage();
    }

    template <class T>
    using Writer = void (pb::Reflection::*)(pb::Message*, const Field*, T) const;

    // Appends to a repeated field and sets a single one. ReadValue can therefore serve list
    // elements, map entry fields and plain fields alike.
    template <class T>
    void Store(const Field* field, T value, Writer<T> set, Writer<T> add) {
        (fields_.*(field->is_repeated() ? add : set))(&message_, field, std::move(value));
    }

    /// A whole number in T's range, or its decimal text.
    template <class T>
    T Integer(const Field* field) const {
        // Accepts the text that PushInteger gives for large numbers. All of it must be consumed,
        // so "", "12x" and " 7" are refused, as is "-1" for an unsigned field.
        if (lua_type(lua_, -1) == LUA_TSTRING) {
            const std::string_view text = Text(field);
            T parsed{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
            if (error != std::errc() || end != text.data() + text.size()) RejectValue(field, text);
            return parsed;
        }
        const double number = Number(field);
        // The upper bound is exclusive and a power of two, 2^63 for int64_t, because the type's
        // maximum, 2^63 - 1, would itself round up to 2^63 as a double and let that value through.
        // NaN fails the comparisons. The check must come before the cast, which is undefined for
        // values out of range.
        const bool inRange = number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                             number < std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (!inRange || number != std::trunc(number)) RejectValue(field, number);
        return static_cast<T>(number);
    }

    /// A number or a name. Newer peers may know numbers that we do not, where the syntax allows for that.
    int Enumerator(const Field* field) const {
        // Text is looked up only as a name, so "3" is refused even where the number 3 would be
        // accepted.
        if (lua_type(lua_, -1) == LUA_TSTRING) {
            const pb::EnumValueDescriptor* named = field->enum_type()->FindValueByName(std::string(Text(field)));
            if (!named) RejectValue(field, Text(field));
            return named->number();
        }
        const int number = Integer<int>(field);
        const bool isOpen = field->file()->syntax() == pb::FileDescriptor::SYNTAX_PROTO3;
        if (!isOpen && !field->enum_type()->FindValueByNumber(number)) RejectValue(field, number);
        return number;
    }

    std::string String(const Field* field) const {
        const std::string_view text = Text(field);
        // A `bytes` field shares this C++ type but may hold anything, so only `string` fields are
        // checked.
        if (field->type() == Field::TYPE_STRING && !Utf8::IsValid(text))
            throw Error("{}: the text is not UTF-8", field->full_name());
        return std::string(text);
    }

    double Number(const Field* field) const {
        Require(field, LUA_TNUMBER);
        return lua_tonumber(lua_, -1);
    }

    bool Boolean(const Field* field) const {
        Require(field, LUA_TBOOLEAN);
        return lua_toboolean(lua_, -1);
    }

    // The view points into Lua's own string and holds only while that value stays on the stack.
    // Requiring a real string also keeps lua_tolstring from converting a numeric map key in place,
    // which would confuse lua_next.
    std::string_view Text(const Field* field) const {
        Require(field, LUA_TSTRING);
        size_t size = 0;
        const char* bytes = lua_tolstring(lua_, -1, &size);
        return {bytes, size};
    }

    // Compares exact types, without Lua's coercion between numbers and strings: "5" is refused for
    // a double field.
    void Require(const Field* field, int type) const {
        if (lua_type(lua_, -1) == type) return;
        throw Error("{}: expected a {}, got {}", field->full_name(), lua_typename(lua_, type), luaL_typename(lua_, -1));
    }

    template <class T>
    [[noreturn]] static void RejectValue(const Field* field, const T& value) {
        throw Error("{}: '{}' is not a valid {}", field->full_name(), value, field->type_name());
    }

    lua_State* lua_;
    pb::Message& message_;
    const pb::Reflection& fields_;
    // Levels below the outermost message, map entries included.
    int depth_;
};

}  // namespace

void ReadTable(lua_State* lua, pb::Message& message) {
    TableReader(lua, message, 0).ReadMessage();
}

}  // namespace Engine::Protobuf
