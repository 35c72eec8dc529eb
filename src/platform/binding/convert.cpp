/*
 * Converts integers, records and characters for the templates of convert.h; ReadWide takes back
 * both forms that WideInteger gives out, a number or decimal text.
 */
#include "platform/binding/convert.h"

#include "platform/text/numbers.h"

namespace Engine {

namespace {

/// A Lua number holds every integer up to here.
constexpr int64_t kLargestExact = int64_t{1} << 53;

template <class Integer>
Integer ReadWide(const Value& value, const TypeInfo& type) {
    // Parsed without passing through a double, so that 9007199254740993 keeps its last digit.
    if (const auto* text = value.If<std::string>()) {
        const std::optional<Integer> number = Numbers::TryParse<Integer>(*text);
        if (!number) throw Error("{} is out of range", *text);
        return *number;
    }
    const double number = Convert<double>::From(value);
    // Must precede the cast, which is undefined for a double outside Integer's range.
    if (!type.HoldsInteger(number)) throw Error("{} is out of range", Numbers::ToText(number));
    return static_cast<Integer>(number);
}

}  // namespace

int64_t Detail::ReadInteger(const Value& value, const TypeInfo& type) {
    return ReadWide<int64_t>(value, type);
}

uint64_t Detail::ReadUnsigned(const Value& value, const TypeInfo& type) {
    return ReadWide<uint64_t>(value, type);
}

Value Detail::WideInteger(int64_t number) {
    // Beyond the limit neighbours merge: as a double, 2^53 + 1 would round to 2^53.
    const bool exact = number >= -kLargestExact && number <= kLargestExact;
    return exact ? Value::Of(static_cast<double>(number)) : Value::Of(std::to_string(number));
}

Value Detail::WideInteger(uint64_t number) {
    return number <= kLargestExact ? Value::Of(static_cast<double>(number)) : Value::Of(std::to_string(number));
}

void* Detail::RecordData(const Value& value, const TypeInfo& type) {
    // Raises on a mismatch, so the record below is dereferenced unchecked. The result points into
    // the record's shared data, not a copy.
    type.Require(value, "the value");
    return value.If<Record>()->data.get();
}

Value Detail::MakeRecord(const RecordType& type, std::shared_ptr<void> data) {
    return Value::Of(Record{&type, std::move(data)});
}

char Convert<char>::From(const Value& value) {
    const auto* text = value.If<std::string>();
    // An empty string gives the terminating zero.
    return text ? text->c_str()[0] : static_cast<char>(Detail::ReadInteger(value, type));
}

}  // namespace Engine
