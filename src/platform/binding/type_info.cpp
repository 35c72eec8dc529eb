#include "platform/binding/type_info.h"

#include <algorithm>

#include "platform/binding/registry.h"
#include "platform/text/numbers.h"

namespace Engine {

namespace {

bool IsDecimalText(const Value& value) {
    const auto* text = value.If<std::string>();
    return text && (Numbers::TryParse<int64_t>(*text) || Numbers::TryParse<uint64_t>(*text));
}

bool IsEnumerator(const Value& value, const std::type_info& type) {
    const auto* number = value.If<double>();
    const ClassInfo* info = Registry::Get().Find(type);
    return number &&
           (!info || std::ranges::any_of(info->enumerators, [&](const auto& e) { return e.second == *number; }));
}

template <class Native>
bool IsContainer(const Value& value) {
    if (const auto* view = Cast<View>(value.AsShared())) return view->Contents().If<Native>();
    return value.If<Native>() || value.If<ScriptTable>();
}

}  // namespace

bool TypeInfo::Fits(const Value& value) const {
    if (value.IsNil()) return absence != Absence::Never;
    switch (kind) {
        case Kind::Any: return true;
        case Kind::Boolean: return value.If<bool>();
        case Kind::Number:
        case Kind::Integer: return value.If<double>();
        case Kind::WideInteger: return value.If<double>() || IsDecimalText(value);
        case Kind::Character:
            return value.If<double>() || (value.If<std::string>() && value.If<std::string>()->size() == 1);
        case Kind::Enum: return IsEnumerator(value, *native);
        case Kind::Text: return value.If<std::string>();
        case Kind::Object:
        case Kind::Shared:
            return isInstance(value) ||
                   (absence == Absence::NilOrDestroyed && value.If<Handle<Object>>() && !value.AsObject());
        case Kind::Record: return value.If<Record>() && *value.If<Record>()->type == *native;
        case Kind::Class: return value.If<const ClassInfo*>();
        case Kind::Function: return value.If<ScriptFunction>();
        case Kind::Table: return value.If<ScriptTable>();
        case Kind::List:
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
    throw Error("{}: expected {}, got {}", subject, Describe(), value.Describe());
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
        default: const ClassInfo* info = Registry::Get().Find(*native); return info ? info->name : TypeName(*native);
    }
}

}  // namespace Engine
