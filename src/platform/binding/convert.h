#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "platform/binding/type_info.h"
#include "platform/binding/value.h"

// How C++ types appear to scripts and content:
//
//   bool, numbers, enums          themselves. Fractions are dropped for integers. A number out of an integer's
//                                 range, NaN or an infinity is refused. 64-bit ones beyond 2^53 travel as decimal
//                                 text.
//   std::string, string_view      strings, binary-safe
//   T& of an Object or a Shared   required
//   T*, shared_ptr<T>             may be nil; a destroyed object is an error
//   Handle<T>                     may be nil or destroyed
//   ScriptFunction, ScriptTable   may be nil
//   std::optional<T>              may be nil, or left out at the end of a call
//   std::vector, maps             copies, as sequences and tables (see view.h for live ones)
//   const ClassInfo&              a class table
//   any other class               a record, copied
namespace Engine {

/// Holds `type`, `From(const Value&)`, which raises on a mismatch, and `To(const T&)`.
template <class T>
struct Convert;

template <class T>
inline constexpr const TypeInfo& kTypeOf = Convert<std::remove_cvref_t<T>>::type;

template <class T>
Value ToValue(const T& native) {
    if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        return Value::Of(std::string(native));
    } else {
        return Convert<T>::To(native);
    }
}

/// Raises, naming `subject`, unless the value fits T.
template <class T>
T FromValue(const Value& value, std::string_view subject = "the value") {
    kTypeOf<T>.Require(value, subject);
    return Convert<std::remove_cvref_t<T>>::From(value);
}

namespace Detail {

using Kind = TypeInfo::Kind;
using Absence = TypeInfo::Absence;

template <class T>
concept ObjectType = std::derived_from<T, Object>;
template <class T>
concept SharedType = std::derived_from<T, Shared>;
template <class T>
concept ReferenceType = ObjectType<T> || SharedType<T>;
template <class T>
concept MapType = requires {
    typename T::mapped_type;
};

template <class Alternative>
const Alternative& Expect(const Value& value, const TypeInfo& type) {
    const auto* found = value.If<Alternative>();
    if (!found) type.Reject(value);
    return *found;
}

/// Declared inline, which it is in the C function of every member that takes an instance.
template <ReferenceType T>
inline T* InstanceIn(const Value& value) {
    if constexpr (ObjectType<T>) {
        return Cast<T>(value.AsObject());
    } else {
        return Cast<T>(value.AsShared());
    }
}

/// Raise for a number outside the type's range.
int64_t ReadInteger(const Value& value, const TypeInfo& type);
uint64_t ReadUnsigned(const Value& value, const TypeInfo& type);
Value WideInteger(int64_t number);
Value WideInteger(uint64_t number);
void* RecordData(const Value& value, const TypeInfo& type);
Value MakeRecord(const RecordType& type, std::shared_ptr<void> data);

template <class T>
inline constexpr RecordType kRecordType{
    .native = &typeid(T),
    .size = sizeof(T),
    .alignment = alignof(T),
    .trivial = std::is_trivially_copyable_v<T>,
    .copy = [](void* to, const void* from) { new (to) T(*static_cast<const T*>(from)); },
    .destroy = [](void* data) { static_cast<T*>(data)->~T(); },
    .share = [](const void* from) -> std::shared_ptr<void> {
        return std::make_shared<T>(*static_cast<const T*>(from));
    },
};

/// For the kinds that a Value holds as they are.
template <class T, Kind kKind, Absence kAbsence = Absence::Never>
struct ConvertAlternative {
    static constexpr TypeInfo type{kKind, kAbsence};
    static T From(const Value& value) {
        return kAbsence != Absence::Never && value.IsNil() ? T() : Expect<T>(value, type);
    }
    static Value To(const T& native) { return Value::Of(native); }
};

}  // namespace Detail

template <class T>
struct Convert {
    static_assert(std::is_class_v<T> && std::is_copy_constructible_v<T>, "this type cannot be given to scripts");
    static constexpr TypeInfo type{.kind = Detail::Kind::Record, .native = &typeid(T)};
    static T& From(const Value& value) { return *static_cast<T*>(Detail::RecordData(value, type)); }
    static Value To(const T& native) { return Detail::MakeRecord(Detail::kRecordType<T>, std::make_shared<T>(native)); }
};

template <>
struct Convert<bool> : Detail::ConvertAlternative<bool, Detail::Kind::Boolean> {};
template <>
struct Convert<std::string> : Detail::ConvertAlternative<std::string, Detail::Kind::Text> {};
template <>
struct Convert<ScriptFunction>
    : Detail::ConvertAlternative<ScriptFunction, Detail::Kind::Function, Detail::Absence::Nil> {};
template <>
struct Convert<ScriptTable> : Detail::ConvertAlternative<ScriptTable, Detail::Kind::Table, Detail::Absence::Nil> {};

template <>
struct Convert<Value> {
    static constexpr TypeInfo type{Detail::Kind::Any, Detail::Absence::NilOrDestroyed};
    /// Native code may keep what it is given: a record that a script holds is copied.
    static Value From(const Value& value) { return value.Owned(); }
    static Value To(const Value& value) { return value; }
};

template <>
struct Convert<std::string_view> {
    static constexpr TypeInfo type{Detail::Kind::Text};
    static std::string_view From(const Value& value) { return Detail::Expect<std::string>(value, type); }
    static Value To(std::string_view text) { return Value::Of(std::string(text)); }
};

/// A string of one byte, or its code as string.byte gives it: from 0 to 255 whether char is signed or not.
template <>
struct Convert<char> {
    static constexpr TypeInfo type{.kind = Detail::Kind::Character,
                                   .least = std::numeric_limits<uint8_t>::min(),
                                   .most = std::numeric_limits<uint8_t>::max()};
    static char From(const Value& value);
    static Value To(char character) { return Value::Of(std::string(1, character)); }
};

template <>
struct Convert<ClassInfo> {
    static constexpr TypeInfo type{Detail::Kind::Class};
    static const ClassInfo& From(const Value& value) { return *Detail::Expect<const ClassInfo*>(value, type); }
    static Value To(const ClassInfo& info) { return Value::Of(&info); }
};

template <>
struct Convert<const ClassInfo*>
    : Detail::ConvertAlternative<const ClassInfo*, Detail::Kind::Class, Detail::Absence::Nil> {};

template <std::floating_point T>
struct Convert<T> {
    static constexpr TypeInfo type{Detail::Kind::Number};
    static T From(const Value& value) { return static_cast<T>(Detail::Expect<double>(value, type)); }
    static Value To(T number) { return Value::Of<double>(number); }
};

template <std::integral T>
struct Convert<T> {
    using Limits = std::numeric_limits<T>;
    static constexpr TypeInfo type{.kind = sizeof(T) == 8 ? Detail::Kind::WideInteger : Detail::Kind::Integer,
                                   .least = Limits::min(),
                                   .most = Limits::max()};
    static T From(const Value& value) {
        if constexpr (sizeof(T) == 8 && std::is_unsigned_v<T>) {
            return Detail::ReadUnsigned(value, type);
        } else {
            return static_cast<T>(Detail::ReadInteger(value, type));
        }
    }
    static Value To(T number) {
        return Detail::WideInteger(std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>{number});
    }
};

/// An enumeration that is declared takes only its declared values.
template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
    static constexpr TypeInfo type{.kind = Detail::Kind::Enum,
                                   .native = &typeid(T),
                                   .least = Convert<int>::type.least,
                                   .most = Convert<int>::type.most};
    static T From(const Value& value) { return static_cast<T>(Convert<int>::From(value)); }
    static Value To(T constant) { return Convert<int>::To(static_cast<int>(constant)); }
};

template <Detail::ReferenceType T>
struct Convert<T> {
    static bool IsInstance(const Value& value) { return Detail::InstanceIn<T>(value) != nullptr; }
    static constexpr TypeInfo type{.kind = Detail::ObjectType<T> ? Detail::Kind::Object : Detail::Kind::Shared,
                                   .native = &typeid(T),
                                   .isInstance = IsInstance};
    static T& From(const Value& value) {
        T* instance = Detail::InstanceIn<T>(value);
        if (!instance) type.Reject(value);
        return *instance;
    }
    static Value To(const T& instance) {
        if constexpr (Detail::ObjectType<T>) {
            return Value::Of(Handle<Object>(const_cast<T&>(instance)));
        } else {
            return Value::Of(const_cast<T&>(instance).shared_from_this());
        }
    }
};

template <Detail::ReferenceType T>
struct Convert<T*> {
    using Required = Convert<std::remove_const_t<T>>;
    static constexpr TypeInfo type = Required::type.Allowing(Detail::Absence::Nil);
    static T* From(const Value& value) { return value.IsNil() ? nullptr : &Required::From(value); }
    static Value To(T* instance) { return instance ? Required::To(*instance) : Value(); }
};

template <class T>
struct Convert<Handle<T>> {
    static constexpr TypeInfo type = Convert<T>::type.Allowing(Detail::Absence::NilOrDestroyed);
    static Handle<T> From(const Value& value) { return Detail::InstanceIn<T>(value); }
    static Value To(const Handle<T>& handle) { return Convert<T*>::To(handle.Get()); }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
    static constexpr TypeInfo type = Convert<T*>::type;
    static std::shared_ptr<T> From(const Value& value) {
        return value.IsNil() ? nullptr : SharedFrom(*Convert<T*>::From(value));
    }
    static Value To(const std::shared_ptr<T>& instance) { return Convert<T*>::To(instance.get()); }
};

template <class T>
struct Convert<std::optional<T>> {
    static constexpr TypeInfo type = Convert<T>::type.Allowing(Detail::Absence::Nil);
    static std::optional<T> From(const Value& value) {
        if (value.IsNil()) return std::nullopt;
        return Convert<T>::From(value);
    }
    static Value To(const std::optional<T>& native) { return native ? Convert<T>::To(*native) : Value(); }
};

template <class T>
struct Convert<std::vector<T>> {
    static_assert(!std::is_same_v<T, std::string_view>, "the views would dangle");
    static constexpr TypeInfo type{.kind = Detail::Kind::List, .element = &Convert<T>::type};
    static std::vector<T> From(const Value& value) {
        std::vector<T> elements;
        for (const Value& element : value.Elements()) elements.push_back(Convert<T>::From(element));
        return elements;
    }
    static Value To(const std::vector<T>& elements) {
        Value::List list;
        for (const auto& element : elements) list.push_back(Convert<T>::To(element));
        return Value::Of(std::move(list));
    }
};

template <Detail::MapType T>
struct Convert<T> {
    using Key = Convert<typename T::key_type>;
    using Element = Convert<typename T::mapped_type>;
    static constexpr TypeInfo type{.kind = Detail::Kind::Map, .element = &Element::type, .key = &Key::type};
    static T From(const Value& value) {
        T map;
        for (const auto& [key, element] : value.Entries()) map.emplace(Key::From(key), Element::From(element));
        return map;
    }
    static Value To(const T& map) {
        Value::Map entries;
        for (const auto& [key, element] : map) entries.emplace_back(Key::To(key), Element::To(element));
        return Value::Of(std::move(entries));
    }
};

namespace Detail {

/// A text argument copied, and any other as it is. A push may run a script's finaliser, which may change what a text
/// argument refers to, such as an object's name: each is copied before the first is pushed.
template <class T>
decltype(auto) Kept(const T& argument) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return std::string(argument);
    } else {
        return (argument);
    }
}

template <class T>
void PushArgument(ScriptCall& call, const T& argument) {
    if constexpr (std::is_base_of_v<ScriptRef, T>) {
        call.PushReference(argument);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        call.PushText(argument);
    } else if constexpr (std::is_same_v<T, int> || std::is_floating_point_v<T>) {
        call.PushNumber(argument);
    } else {
        call.PushValue(ToValue(argument));
    }
}

}  // namespace Detail

template <class... Args>
void ScriptFunction::operator()(const Args&... args) const {
    if (!*this) return;
    Detail::ScriptCall call(*this);
    [&call](const auto&... kept) { (Detail::PushArgument(call, kept), ...); }(Detail::Kept(args)...);
    call.Run();
}

template <class Result, class... Args>
Result ScriptFunction::Call(const Args&... args) const {
    const Value::List results = CallForAllResults({ToValue(args)...});
    return FromValue<Result>(results.empty() ? Value() : results.front(), "the script function's result");
}

template <class... Args>
void ScriptHandler::operator()(const Args&... args) const {
    receiver ? function(receiver, args...) : function(args...);
}

template <class T>
T ScriptTable::Get(std::string_view key) const {
    const Value field = At(ToValue(key));
    if (!kTypeOf<T>.Fits(field)) kTypeOf<T>.Reject(field, fmt::format("the field '{}'", key));
    return Convert<std::remove_cvref_t<T>>::From(field);
}

template <class T>
void ScriptTable::Set(std::string_view key, const T& value) const {
    Put(ToValue(key), ToValue(value));
}

}  // namespace Engine
