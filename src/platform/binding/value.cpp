/*
 * Builds script values from native ones and reads them back as a class, a list, pairs or text.
 * Values come in through `Of`, which stores one alternative of the variant, and the readers try
 * the alternatives in turn. `Describe` and `ToText` both ask `Class` for the registered class, and
 * `Elements` and `Entries` word their errors with `Describe`. A view is read through the Value
 * that its `Contents` returns, by the same method again.
 */
#include "platform/binding/value.h"

#include "platform/binding/registry.h"
#include "platform/text/numbers.h"

namespace Engine {

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

template <class T>
Value Value::Of(T alternative) {
    Value value;
    // Only types that convert to bool can be empty here, such as pointers and handles. Numbers and
    // flags are left out, so that 0 and false stay values and do not turn into nil; an empty list
    // stays a list.
    if constexpr (std::is_constructible_v<bool, T> && !std::is_arithmetic_v<T>) {
        if (!alternative) return value;
    }
    value.storage_.emplace<T>(std::move(alternative));
    return value;
}

// The template's body is in this file alone, so an alternative without a line here fails to link
// elsewhere. Nil has none, as the default constructor makes it.
template Value Value::Of(bool);
template Value Value::Of(double);
template Value Value::Of(std::string);
template Value Value::Of(Handle<Object>);
template Value Value::Of(std::shared_ptr<Shared>);
template Value Value::Of(Record);
template Value Value::Of(const ClassInfo*);
template Value Value::Of(List);
template Value Value::Of(Map);
template Value Value::Of(ScriptFunction);
template Value Value::Of(ScriptTable);
template Value Value::Of(ScriptRef);

Value Value::Owned() const {
    const auto* record = If<Record>();
    if (!record || !record->IsBorrowed()) return *this;
    // Copying the Value would copy only the pointer into the script's memory, which is good for
    // one call.
    return Of(Record{record->type, record->type->share(record->data.get())});
}

const ClassInfo* Value::Class() const {
    // `typeid` of the dereferenced object gives its dynamic type, so a derived class is found
    // through a base pointer. A handle whose object is gone falls through all three cases to null.
    if (const Object* object = AsObject()) return Registry::Get().FindNearest(typeid(*object), *this);
    if (const Shared* shared = AsShared()) return Registry::Get().FindNearest(typeid(*shared), *this);
    const auto* record = If<Record>();
    return record ? Registry::Get().FindNearest(*record->type->native, *this) : nullptr;
}

Value::List Value::Elements() const {
    if (const auto* list = If<List>()) return *list;
    if (const auto* table = If<ScriptTable>()) return table->Sequence();
    if (const auto* view = Cast<View>(AsShared())) return view->Contents().Elements();
    throw Error("expected a list, got {}", Describe());
}

Value::Map Value::Entries() const {
    if (const auto* map = If<Map>()) return *map;
    if (const auto* table = If<ScriptTable>()) return table->Pairs();
    if (const auto* view = Cast<View>(AsShared())) return view->Contents().Entries();
    throw Error("expected a table, got {}", Describe());
}

std::string Value::Describe() const {
    if (const ClassInfo* info = Class()) return "a " + info->name;
    if (const auto* number = If<double>()) return "the number " + Numbers::ToText(*number);
    constexpr const char* kKinds[] = {"nil",        "a boolean", "a number",       "a string", "a destroyed object",
                                      "an object",  "a record",  "a class",        "a list",   "a map",
                                      "a function", "a table",   "a foreign value"};
    // Compares the counts alone: the names must also follow the order of Storage. A handle has
    // index 4, hence "a destroyed object", as `Class` has already answered for a live one of a
    // declared class.
    static_assert(std::size(kKinds) == std::variant_size_v<Storage>);
    return kKinds[storage_.index()];
}

std::string Value::ToText() const {
    if (const auto* text = If<std::string>()) return *text;
    if (const auto* flag = If<bool>()) return Numbers::ToText(*flag);
    if (const auto* number = If<double>()) return Numbers::ToText(*number);
    if (const auto* named = If<const ClassInfo*>()) return (*named)->name;
    if (const auto* table = If<ScriptTable>()) return fmt::format("table: {}", table->Identity());
    if (const auto* function = If<ScriptFunction>()) return fmt::format("function: {}", function->Identity());

    const ClassInfo* info = Class();
    if (!info) return IsNil() || If<Handle<Object>>() ? "null" : Describe();
    // The result goes through `ToText` again, so a `__tostring` that returns a number works too.
    if (const MethodInfo* own = info->FindMethod("__tostring")) return own->overloads.front().Call({this}).ToText();
    return AsObject() ? fmt::format("{} ({})", AsObject()->Name(), info->name) : info->name;
}

}  // namespace Engine
