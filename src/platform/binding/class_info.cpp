#include "platform/binding/class_info.h"

#include <algorithm>

#include "platform/binding/convert.h"

namespace Engine {

namespace {

const Value kNil;

class FirstResult final : public Results {
public:
    void Add(const Value& result) override {
        if (!first) first = result;
    }

    std::optional<Value> first;
};

const MethodInfo* FindIn(const ClassInfo* info, std::vector<MethodInfo> ClassInfo::*list, std::string_view name) {
    for (; info; info = info->base) {
        const auto found = std::ranges::find(info->*list, name, &MethodInfo::name);
        if (found != (info->*list).end()) return &*found;
    }
    return nullptr;
}

template <class Range, class Describe>
std::string Listed(const Range& items, std::string_view separator, Describe describe) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : std::string(separator)) + describe(item);
    return text;
}

}  // namespace

const Value& Overload::ArgumentAt(Arguments arguments, size_t index) const {
    const Value& given = index < arguments.size() ? *arguments[index] : kNil;
    if (!given.IsNil()) return given;
    const size_t fromEnd = parameters.size() - index;
    return fromEnd <= defaults.size() ? defaults[defaults.size() - fromEnd] : given;
}

bool Overload::Fits(Arguments arguments) const {
    if (arguments.size() > parameters.size()) return false;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (!parameters[i]->Fits(ArgumentAt(arguments, i))) return false;
    }
    return true;
}

void Overload::Invoke(Arguments arguments, Results& results) const {
    const Value* complete[kMaxParameters];
    for (size_t i = 0; i < parameters.size(); ++i) complete[i] = &ArgumentAt(arguments, i);
    thunk(callable, complete, results);
}

Value Overload::Call(std::initializer_list<const Value*> arguments) const {
    if (!Fits(arguments)) throw Error(Mismatch(arguments, 1));
    FirstResult result;
    Invoke(arguments, result);
    return result.first.value_or(Value());
}

std::string Overload::Mismatch(Arguments arguments, size_t hidden, std::string_view selfClass) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        const Value& given = ArgumentAt(arguments, i);
        if (parameters[i]->Fits(given)) continue;
        const bool isSelf = i < hidden;
        const std::string subject = isSelf ? "self" : fmt::format("argument {}", i + 1 - hidden);
        const std::string expected =
            isSelf && !selfClass.empty() ? std::string(selfClass) : parameters[i]->DescribeFor(given);
        return fmt::format("{}: expected {}, got {}", subject, expected, given.Describe());
    }
    return fmt::format("expected at most {} arguments, got {}", parameters.size() - hidden, arguments.size() - hidden);
}

const Overload& MethodInfo::Resolve(Overload::Arguments arguments, std::string_view selfClass) const {
    for (const Overload& overload : overloads) {
        if (overload.Fits(arguments)) return overload;
    }
    if (overloads.size() == 1) throw Error(overloads.front().Mismatch(arguments, isStatic ? 0 : 1, selfClass));

    const auto describeForm = [](const Overload& form) {
        return "(" + Listed(form.parameters, ", ", [](const TypeInfo* type) { return type->Describe(); }) + ")";
    };
    throw Error("expected {}, got ({})", Listed(overloads, " or ", describeForm),
                Listed(arguments, ", ", [](const Value* given) { return given->Describe(); }));
}

void MethodInfo::Receive(const Value& self, const Value& argument) const {
    const Value* const withArgument[] = {&self, &argument};
    const bool takesOne = std::ranges::any_of(overloads, [](const Overload& o) { return o.parameters.size() > 1; });
    const Overload::Arguments arguments(withArgument, takesOne && !argument.IsNil() ? 2 : 1);
    FirstResult ignored;
    Resolve(arguments).Invoke(arguments, ignored);
}

const MethodInfo* ClassInfo::FindMethod(std::string_view member) const {
    return FindIn(this, &ClassInfo::methods, member);
}

const MethodInfo* ClassInfo::FindMessage(std::string_view message) const {
    return FindIn(this, &ClassInfo::messages, message);
}

const PropertyInfo* ClassInfo::FindProperty(std::string_view member, Access user) const {
    for (const PropertyInfo& property : properties) {
        if ((property.access & user) && property.name == member) return &property;
    }
    return base ? base->FindProperty(member, user) : nullptr;
}

std::vector<const PropertyInfo*> ClassInfo::ContentProperties() const {
    auto found = base ? base->ContentProperties() : std::vector<const PropertyInfo*>();
    for (const PropertyInfo& property : properties) {
        if (property.access & kContent) found.push_back(&property);
    }
    return found;
}

bool ClassInfo::NeedsDeepCopy() const {
    if (!create) return false;
    const std::vector<const PropertyInfo*> fields = ContentProperties();
    if (type->kind == TypeInfo::Kind::Shared) return !fields.empty();
    return std::ranges::any_of(fields,
                               [](const PropertyInfo* field) { return field->Type().kind != TypeInfo::Kind::Number; });
}

bool ClassInfo::DerivesFrom(const ClassInfo& other) const {
    return this == &other || (base && base->DerivesFrom(other));
}

bool ClassInfo::IsInstance(Object& object) const {
    return type && type->isInstance && type->isInstance(ToValue(object));
}

}  // namespace Engine
