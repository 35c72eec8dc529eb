#include "api_reference/api_model.h"

#include <algorithm>

#include "platform/binding/registry.h"
#include "platform/text/numbers.h"

namespace ApiReference {

using namespace Engine;

namespace {

/// A class that scripts have a table of, or whose objects they may be handed: one with members of their own.
bool SeenByScripts(const ClassInfo* info) {
    if (!info) return false;
    const auto forScripts = [](const PropertyInfo& property) { return (property.access & kScripts) != 0; };
    return (info->access & kScripts) || !info->methods.empty() || std::ranges::any_of(info->properties, forScripts);
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += {'\\', c};
        } else if (static_cast<unsigned char>(c) < ' ') {
            quoted += fmt::format("\\{:03}", static_cast<int>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string NumberText(double number) {
    const auto single = static_cast<float>(number);
    return static_cast<double>(single) == number ? Numbers::ToText(single) : Numbers::ToText(number);
}

std::string EnumeratorName(double number, const TypeInfo& type) {
    const ClassInfo* enumeration = type.kind == TypeInfo::Kind::Enum ? Registry::Get().Find(*type.native) : nullptr;
    if (!enumeration) return {};
    const auto found = std::ranges::find(enumeration->enumerators, number, [](const auto& e) { return e.second; });
    return found == enumeration->enumerators.end() ? "" : enumeration->name + "." + found->first;
}

/// A value as Lua would write it: an enumeration's value by its name where it has one, a record as a call of its
/// class where its text is a list of numbers.
std::string LuaLiteral(const Value& value, const TypeInfo& type) {
    if (value.IsNil()) return "nil";
    if (const auto* flag = value.If<bool>()) return *flag ? "true" : "false";
    if (const auto* text = value.If<std::string>()) return Quoted(*text);
    if (const auto* number = value.If<double>()) {
        const std::string name = EnumeratorName(*number, type);
        return name.empty() ? NumberText(*number) : name;
    }
    if (const auto* list = value.If<Value::List>()) {
        std::string elements;
        for (const Value& element : *list)
            elements += (elements.empty() ? "" : ", ") + LuaLiteral(element, type.element ? *type.element : type);
        return "{" + elements + "}";
    }
    const std::string text = value.ToText();
    const ClassInfo* info = value.Class();
    return info && text.starts_with('(') ? info->name + text : text;
}

std::vector<const TypeInfo*> Listed(std::span<const TypeInfo* const> types) {
    return {types.begin(), types.end()};
}

Form FormOf(const Overload& overload, bool hasInstance) {
    Form form{.results = Listed(overload.results)};
    const size_t count = overload.parameters.size();
    for (size_t i = hasInstance ? 1 : 0; i < count; ++i) {
        const size_t fromEnd = count - i;
        const TypeInfo& type = *overload.parameters[i];
        const bool hasDefault = fromEnd <= overload.defaults.size();
        form.parameters.push_back(
            {&type, hasDefault ? LuaLiteral(overload.defaults[overload.defaults.size() - fromEnd], type) : ""});
    }
    return form;
}

Member MethodMember(const MethodInfo& method) {
    Member member{method.name, MemberKind::Method, method.isStatic};
    if (method.name.starts_with("__")) {
        member.kind = MemberKind::Operator;
    } else if (method.isStatic) {
        member.kind = MemberKind::Static;
    }
    for (const Overload& overload : method.overloads) member.forms.push_back(FormOf(overload, !method.isStatic));
    return member;
}

bool IsConstant(const PropertyInfo& property) {
    return property.isStatic && !property.setter && property.getter.parameters.size() == 1 &&
           property.getter.defaults.size() == 1;
}

MemberKind PropertyKind(const PropertyInfo& property) {
    const TypeInfo* value = property.getter.results.empty() ? nullptr : property.getter.results.front();
    if (property.name == kIndexer) return MemberKind::Indexer;
    if (value && value->native && *value->native == typeid(EventView)) return MemberKind::Event;
    if (IsConstant(property)) return MemberKind::Constant;
    return property.setter ? MemberKind::Property : MemberKind::ReadOnly;
}

Member PropertyMember(const PropertyInfo& property) {
    Member member{property.name, PropertyKind(property), property.isStatic};
    member.forms.push_back({.results = Listed(property.getter.results)});
    if (member.kind == MemberKind::Constant)
        member.constantValue = LuaLiteral(property.getter.defaults.front(), *property.getter.parameters.front());
    const TypeInfo* value = member.forms.front().results.empty() ? nullptr : member.forms.front().results.front();
    if (property.setter && value && HandingOf(*value) == Handing::LiveView)
        member.viewOf = property.setter.parameters.back();
    return member;
}

std::vector<Member> MembersOf(const ClassInfo& info) {
    std::vector<Member> members;
    for (const MethodInfo& method : info.methods) members.push_back(MethodMember(method));
    for (const PropertyInfo& property : info.properties) {
        if (property.access & kScripts) members.push_back(PropertyMember(property));
    }
    std::ranges::sort(members, {}, [](const Member& member) { return std::tie(member.name, member.kind); });
    return members;
}

std::string DescriptionOf(const ClassInfo& info, const ClassComments& comments) {
    for (const std::string& name : {info.type && info.type->native ? TypeName(*info.type->native) : "", info.name}) {
        const auto found = comments.find(name);
        if (found != comments.end()) return found->second;
    }
    return {};
}

ApiClass ClassOf(const ClassInfo& info, const ClassComments& comments) {
    ApiClass described{info.name, info.base ? info.base->name : "", DescriptionOf(info, comments)};
    described.hasTable = (info.access & kScripts) != 0;
    described.isEnum = info.type && info.type->kind == TypeInfo::Kind::Enum;
    for (const auto& [name, value] : info.enumerators) described.enumerators.push_back({name, value});
    if (!described.isEnum) described.members = MembersOf(info);
    return described;
}

/// The part of the name before its class's own, less any classes that enclose it.
std::string NamespaceOf(std::string_view name) {
    do {
        const size_t dot = name.rfind('.');
        name = name.substr(0, dot == name.npos ? 0 : dot);
    } while (!name.empty() && Registry::Get().Find(name));
    return std::string(name);
}

}  // namespace

Handing HandingOf(const TypeInfo& type) {
    switch (type.kind) {
        case TypeInfo::Kind::Object:
        case TypeInfo::Kind::Shared: return *type.native == typeid(View) ? Handing::LiveView : Handing::Live;
        case TypeInfo::Kind::Record:
        case TypeInfo::Kind::List:
        case TypeInfo::Kind::Map: return Handing::Copy;
        default: return Handing::Value;
    }
}

std::string ScriptClassOf(const TypeInfo& type) {
    const ClassInfo* info = type.native ? Registry::Get().Find(*type.native) : nullptr;
    return SeenByScripts(info) ? info->name : "";
}

std::string TypeText(const TypeInfo& type, TypeStyle style) {
    using Kind = TypeInfo::Kind;
    const auto named = [&] {
        const ClassInfo* info = Registry::Get().Find(*type.native);
        if (SeenByScripts(info)) return info->name;
        if (style == TypeStyle::Annotations) return std::string("any");
        return info ? info->name : TypeName(*type.native);
    };
    std::string text;
    switch (type.kind) {
        case Kind::Any: return "any";
        case Kind::Boolean: text = "boolean"; break;
        case Kind::Number: text = "number"; break;
        case Kind::Integer:
        case Kind::WideInteger: text = "integer"; break;
        case Kind::Character:
        case Kind::Text: text = "string"; break;
        case Kind::Function: text = "function"; break;
        case Kind::Table: text = "table"; break;
        case Kind::Class: text = style == TypeStyle::Reference ? "class" : "table"; break;
        case Kind::List: {
            const std::string element = TypeText(*type.element, style);
            text = (element.ends_with('?') ? "(" + element + ")" : element) + "[]";
            break;
        }
        case Kind::Map:
            text = fmt::format("table<{}, {}>", TypeText(*type.key, style), TypeText(*type.element, style));
            break;
        default: text = named();
    }
    return type.absence == TypeInfo::Absence::Never || text == "any" ? text : text + "?";
}

std::vector<Namespace> Collect(const ClassComments& comments) {
    std::map<std::string, std::vector<ApiClass>> byNamespace;
    for (const ClassInfo& info : Registry::Get().Classes()) {
        if (SeenByScripts(&info)) byNamespace[NamespaceOf(info.name)].push_back(ClassOf(info, comments));
    }
    std::vector<Namespace> namespaces;
    for (auto& [name, classes] : byNamespace) {
        std::ranges::sort(classes, {}, &ApiClass::name);
        namespaces.push_back({name, std::move(classes)});
    }
    // The map puts the empty name first.
    if (!namespaces.empty() && namespaces.front().name.empty()) std::ranges::rotate(namespaces, namespaces.begin() + 1);
    return namespaces;
}

}  // namespace ApiReference
