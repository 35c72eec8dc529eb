/*
 * Decides whether a Value can be passed where a native type is expected, and words the error when
 * it cannot. Fits switches on the kind and recurses through `element` and `key` for containers;
 * Require hands a failure to Reject, whose message comes from DescribeFor and Describe.
 * Enumerators and class names are looked up in the Registry, so the answer for an enumeration
 * depends on whether it has been declared by then.
 */
#include "platform/binding/type_info.h"

#include <algorithm>
#include <cmath>

#include "platform/binding/registry.h"
#include "platform/text/numbers.h"

namespace Engine {

namespace {

// The signed parse covers negative numbers, the unsigned one those above the signed limit, such as
// 18446744073709551615.
bool IsDecimalText(const Value& value) {
    const auto* text = value.If<std::string>();
    return text && (Numbers::TryParse<int64_t>(*text) || Numbers::TryParse<uint64_t>(*text));
}

bool IsNumberIn(const Value& value, const TypeInfo& type) {
    const auto* number = value.If<double>();
    return number && type.HoldsInteger(*number);
}

/// An enumeration that is not declared takes any number that its conversion takes.
bool IsEnumerator(const Value& value, const TypeInfo& type) {
    const ClassInfo* info = Registry::Get().Find(*type.native);
    if (!info) return IsNumberIn(value, type);
    const auto* number = value.If<double>();
    // The match is exact: with enumerators 1 and 2, both 1.5 and 3 are refused, while an
    // undeclared enumeration would drop the fraction of 1.5 and test only the range.
    return number && std::ranges::any_of(info->enumerators, [&](const auto& e) { return e.second == *number; });
}

/// A table that is to be a list must be a sequence: its elements past a hole would be lost.
template <class Native>
bool IsContainer(const Value& value) {
    // A live view is judged by what it shows, so a view of a map does not pass for a list.
    if (const auto* view = Cast<View>(value.AsShared())) return view->Contents().If<Native>();
    if (const auto* table = value.If<ScriptTable>()) return !std::is_same_v<Native, Value::List> || table->IsSequence();
    return value.If<Native>();
}

bool IsTableWithHoles(const Value& value) {
    const auto* table = value.If<ScriptTable>();
    return table && !table->IsSequence();
}

}  // namespace

bool TypeInfo::Fits(const Value& value) const {
    // Nil is settled here for every kind, so even Any refuses it under Absence::Never.
    if (value.IsNil()) return absence != Absence::Never;
    switch (kind) {
        case Kind::Any: return true;
        case Kind::Boolean: return value.If<bool>();
        case Kind::Number: return value.If<double>();
        case Kind::Integer: return IsNumberIn(value, *this);
        // Text is taken as well because a double cannot hold every integer beyond 2^53 exactly.
        case Kind::WideInteger: return IsNumberIn(value, *this) || IsDecimalText(value);
        case Kind::Character:
            // The size counts bytes, so a letter that UTF-8 encodes in two is refused.
            return IsNumberIn(value, *this) || (value.If<std::string>() && value.If<std::string>()->size() == 1);
        case Kind::Enum: return IsEnumerator(value, *this);
        case Kind::Text: return value.If<std::string>();
        case Kind::Object:
        case Kind::Shared:
            return isInstance(value) ||
                   (absence == Absence::NilOrDestroyed && value.If<Handle<Object>>() && !value.AsObject());
        // A record must be of exactly this type; no base is considered.
        case Kind::Record: return value.If<Record>() && *value.If<Record>()->type->native == *native;
        case Kind::Class: return value.If<const ClassInfo*>();
        case Kind::Function: return value.If<ScriptFunction>();
        case Kind::Table: return value.If<ScriptTable>();
        case Kind::List:
            // The container test comes first, so that Elements() is read only from something
            // list-like. An empty list fits whatever the element type.
            return IsContainer<Value::List>(value) &&
                   std::ranges::all_of(value.Elements(), [this](const Value& e) { return element->Fits(e); });
        case Kind::Map:
            return IsContainer<Value::Map>(value) && std::ranges::all_of(value.Entries(), [this](const auto& e) {
                       return key->Fits(e.first) && element->Fits(e.second);
                   });
    }
    return false;
}

void TypeInfo::Require(const Value& value, std::string_view subject) const {
    if (!Fits(value)) Reject(value, subject);
}

void TypeInfo::Reject(const Value& value, std::string_view subject) const {
    throw Error("{}: expected {}, got {}", subject, DescribeFor(value), value.Describe());
}

bool TypeInfo::HoldsInteger(double number) const {
    // With limits 0 and 255, 255.9 becomes 255 and fits, -0.5 becomes zero and fits, and 256
    // fails.
    const double whole = std::trunc(number);
    // The bound is exclusive, so that 64-bit limits are judged as a double can hold them: 2^63 does not fit.
    return whole >= static_cast<double>(least) && whole < static_cast<double>(most) + 1.0;
}

std::string TypeInfo::DescribeFor(const Value& given) const {
    if (kind == Kind::List && IsTableWithHoles(given)) return Describe() + " without holes";
    const bool ranged = kind == Kind::Integer || kind == Kind::WideInteger || kind == Kind::Character;
    const auto* number = given.If<double>();
    // The range is named only when it is the reason for the refusal: for limits 0 and 255, 300
    // gives "integer from 0 to 255", but a string gives just "integer".
    if (!ranged || !number || HoldsInteger(*number)) return Describe();
    return fmt::format("{} from {} to {}", Describe(), least, most);
}

std::string TypeInfo::Describe() const {
    switch (kind) {
        case Kind::Any: return "any value";
        case Kind::Boolean: return "boolean";
        case Kind::Number: return "number";
        case Kind::Integer:
        case Kind::WideInteger: return "integer";
        case Kind::Character: return "character";
        case Kind::Text: return "string";
        case Kind::Class: return "class";
        case Kind::Function: return "function";
        case Kind::Table: return "table";
        case Kind::List: return "list of " + element->Describe();
        case Kind::Map: return "table from " + key->Describe() + " to " + element->Describe();
        // Enum, Object, Shared and Record end here, and need `native` to be set.
        default: const ClassInfo* info = Registry::Get().Find(*native); return info ? info->name : TypeName(*native);
    }
}

}  // namespace Engine
