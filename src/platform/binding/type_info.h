#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace Engine {

class Value;

/// What a parameter or a field takes.
struct TypeInfo {
    enum class Kind {
        Any,
        Boolean,
        Number,
        Integer,
        WideInteger,
        Character,
        Enum,
        Text,
        Object,
        Shared,
        Record,
        Class,
        List,
        Map,
        Function,
        Table
    };
    /// What may stand in for a value.
    enum class Absence { Never, Nil, NilOrDestroyed };

    Kind kind;
    Absence absence = Absence::Never;
    const std::type_info* native = nullptr;      ///< Enum, Object, Shared and Record.
    bool (*isInstance)(const Value&) = nullptr;  ///< Object and Shared.
    const TypeInfo* element = nullptr;           ///< List and Map.
    const TypeInfo* key = nullptr;               ///< Map.
    /// The whole numbers that an Integer, WideInteger, Character or undeclared Enum takes.
    int64_t least = 0;
    uint64_t most = 0;

    constexpr TypeInfo Allowing(Absence allowed) const {
        TypeInfo copy = *this;
        copy.absence = allowed;
        return copy;
    }

    bool Fits(const Value& value) const;
    /// Raises unless the value fits; the message begins with `subject`.
    void Require(const Value& value, std::string_view subject) const;
    [[noreturn]] void Reject(const Value& value, std::string_view subject = "the value") const;
    std::string Describe() const;
    /// As Describe, with the range when `given` is a number that lies outside it, and for a list, when `given` is a
    /// table with a hole, that it must have none.
    std::string DescribeFor(const Value& given) const;
    /// Whether the number, its fraction dropped, lies within `least` and `most`. False for NaN.
    bool HoldsInteger(double number) const;
};

}  // namespace Engine
