#include "api_reference/api_model.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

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

/// A class of objects that members giving one of its bases hand out as what they are, such as a component of
/// content only that `GetComponents(Engine.Component)` returns: scripts meet it by its own name.
bool HandedOutAsABase(const ClassInfo& info) {
    if (!info.type || (info.type->kind != TypeInfo::Kind::Object && info.type->kind != TypeInfo::Kind::Shared))
        return false;
    for (const ClassInfo* base = info.base; base; base = base->base) {
        if (SeenByScripts(base)) return true;
    }
    return false;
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

/// A C++ number as written, "0.5f", "-3", "1e-3", as Lua writes it; empty for anything else.
std::string NumberOf(std::string_view written) {
    while (!written.empty() && std::string_view("fFuUlL").find(written.back()) != std::string_view::npos &&
           written.find_first_of("xX") == written.npos)
        written.remove_suffix(1);
    const std::optional<double> number = Numbers::TryParse<double>(written);
    return number ? NumberText(*number) : "";
}

/// What a data member's initialiser, as the header writes it, is as a Lua value of the property's type: a number,
/// a flag, a text, an enumeration's value, or a record made of numbers. Empty for anything else: a constant's name,
/// an expression, an object.
std::string LuaInitial(std::string_view written, const TypeInfo& type) {
    using Kind = TypeInfo::Kind;
    switch (type.kind) {
        case Kind::Boolean: return written == "true" || written == "false" ? std::string(written) : "";
        case Kind::Number:
        case Kind::Integer:
        case Kind::WideInteger: return NumberOf(written);
        case Kind::Text:
            return written.size() >= 2 && written.front() == '"' && written.back() == '"' &&
                           written.find('\\') == written.npos
                       ? std::string(written)
                       : "";
        case Kind::Enum: {
            const size_t colons = written.rfind("::");
            const ClassInfo* enumeration = Registry::Get().Find(*type.native);
            if (colons == written.npos || !enumeration) return {};
            const std::string_view name = written.substr(colons + 2);
            const auto found = std::ranges::find(enumeration->enumerators, name, [](const auto& e) { return e.first; });
            return found == enumeration->enumerators.end() ? "" : enumeration->name + "." + found->first;
        }
        case Kind::Record: {
            // "{0, 1, 0}", "Vector3(0, 1, 0)" or "Vector3{0, 1, 0}".
            const size_t open = written.find_first_of("({");
            const ClassInfo* record = Registry::Get().Find(*type.native);
            if (open == written.npos || !record || written.size() < open + 2) return {};
            // Made by the record's constructor, not by a function that gives one.
            std::string_view maker = written.substr(0, open);
            while (!maker.empty() && maker.back() == ' ') maker.remove_suffix(1);
            if (!maker.empty() && !record->name.ends_with("." + std::string(maker)) && record->name != maker) return {};
            std::string numbers;
            for (size_t start = open + 1; start < written.size() - 1;) {
                const size_t end = std::min(written.find(',', start), written.size() - 1);
                const std::string number = NumberOf(OneLine(written.substr(start, end - start)));
                if (number.empty()) return {};
                numbers += (numbers.empty() ? "" : ", ") + number;
                start = end + 1;
            }
            return numbers.empty() ? "" : record->name + "(" + numbers + ")";
        }
        default: return {};
    }
}

/// A name that Lua can give a parameter: a C++ name that is a Lua keyword gets a trailing underscore, but for the
/// usual one of a function.
std::string LuaParameterName(const std::string& name) {
    if (name == "function") return "fn";
    static constexpr std::array<std::string_view, 22> kKeywords = {
        "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
        "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
    return std::ranges::find(kKeywords, name) == kKeywords.end() ? name : name + "_";
}

/// The part of a dotted name before its last part.
std::string_view Enclosing(std::string_view name) {
    const size_t dot = name.rfind('.');
    return dot == name.npos ? std::string_view() : name.substr(0, dot);
}

/// Whether the headers declare or comment anything under the dotted name.
bool IsNoted(const std::string& name, const HeaderNotes& notes) {
    if (notes.bases.contains(name) || notes.comments.contains(name)) return true;
    const auto member = notes.comments.lower_bound(name + ".");
    return member != notes.comments.end() && member->first.starts_with(name + ".");
}

/// A base written without its namespace, as C++ finds it: in the namespace of the class that names it or else in
/// one that encloses that, so that `Singleton` in `Framework.HotUpdate` may be `Framework.Singleton`.
std::string BaseName(std::string_view space, const std::string& written, const HeaderNotes& notes) {
    if (written.find('.') != written.npos || space.empty()) return written;
    for (std::string_view outer = space; !outer.empty(); outer = Enclosing(outer)) {
        const std::string name = std::string(outer) + "." + written;
        if (IsNoted(name, notes)) return name;
    }
    return std::string(space) + "." + written;
}

/// What the headers say of one class: under its C++ name first, then under the name scripts know it by, then under
/// its C++ bases, which may declare what the class is bound to.
class ClassNotes {
public:
    ClassNotes(const ClassInfo& info, const HeaderNotes& notes) : notes_(notes) {
        if (info.type && info.type->native) prefixes_.push_back(TypeName(*info.type->native));
        if (prefixes_.empty() || prefixes_.front() != info.name) prefixes_.push_back(info.name);
        own_ = prefixes_.size();
        scriptName_ = info.name;
        isRecord_ = info.type && info.type->kind == TypeInfo::Kind::Record;
        for (std::string name = prefixes_.front(); prefixes_.size() < own_ + 8;) {
            const auto base = notes.bases.find(name);
            if (base == notes.bases.end()) break;
            name = BaseName(Enclosing(name), base->second, notes);
            prefixes_.push_back(name);
        }
    }

    std::string Description() const {
        for (size_t i = 0; i < own_; ++i) {
            if (const auto found = notes_.comments.find(prefixes_[i]); found != notes_.comments.end())
                return found->second;
        }
        return {};
    }

    /// The comment of the member that a script's name stands for: "speed", "Speed" or a getter, "GetSpeed", followed
    /// by what its declaration for scripts adds.
    std::string MemberComment(const std::string& name) const {
        std::string comment;
        for (const std::string& candidate : Candidates(name)) {
            const auto found = notes_.comments.find(candidate);
            if (found == notes_.comments.end()) continue;
            comment = found->second;
            break;
        }
        const std::vector<const std::string*> declared = Declarations(notes_.declared, name);
        if (!declared.empty()) comment += (comment.empty() ? "" : "\n") + *declared.front();
        return comment;
    }

    /// What a new object holds in the member that a property's name stands for, as Lua would write a value of the
    /// type: that of the data member of that name, or of that name with a trailing underscore. Empty where its
    /// declaration sets it to no literal.
    std::string Initial(const std::string& name, const TypeInfo& type) const {
        for (const std::string& prefix : prefixes_) {
            for (const std::string& member : {name, name + "_"}) {
                const auto found = notes_.initials.find(prefix + "." + member);
                if (found != notes_.initials.end()) return LuaInitial(found->second, type);
            }
        }
        // Or that of the member of that name of a record that the class holds: `style_.richText`.
        for (const std::string& prefix : prefixes_) {
            const auto fields = notes_.fields.find(prefix);
            if (fields == notes_.fields.end()) continue;
            for (const std::string& field : fields->second) {
                const auto held = notes_.memberTypes.find(prefix + "." + field);
                if (held == notes_.memberTypes.end()) continue;
                const std::string space(Enclosing(prefix));
                for (const std::string& record : {held->second, space + "." + held->second}) {
                    const auto found = notes_.initials.find(record + "." + name);
                    if (found != notes_.initials.end()) return LuaInitial(found->second, type);
                }
            }
        }
        return {};
    }

    /// The names of the parameters of the first declaration that takes `count`, of a function of the class or its
    /// namespace under the member's name; empty when there is none. "New" is also looked for as the constructor.
    std::vector<std::string> ParameterNames(const std::string& name, size_t count, bool hasInstance) const {
        for (const std::vector<HeaderNotes::Bound>* forms : Declarations(notes_.bound, name)) {
            for (const HeaderNotes::Bound& form : *forms) {
                if (form.target.empty() && form.parameters.size() == count) return form.parameters;
                if (form.target.empty()) continue;
                std::vector<std::string> names = TargetParameters(form.target, count, hasInstance);
                if (!names.empty()) return names;
            }
        }
        std::vector<std::string> candidates = Candidates(name);
        for (const std::string& prefix : prefixes_) {
            const std::string_view space = Enclosing(prefix);
            if (name == "New") candidates.push_back(prefix + "." + prefix.substr(space.empty() ? 0 : space.size() + 1));
            if (!space.empty()) candidates.push_back(std::string(space) + "." + name);
        }
        for (const std::string& candidate : candidates) {
            const auto found = notes_.parameters.find(candidate);
            if (found == notes_.parameters.end()) continue;
            for (const auto& names : found->second) {
                if (names.size() == count) return names;
            }
        }
        // A record without a constructor of that many is made as an aggregate, field by field.
        const auto fields = notes_.fields.find(prefixes_.front());
        if (name == "New" && isRecord_ && fields != notes_.fields.end() && count <= fields->second.size())
            return {fields->second.begin(), fields->second.begin() + static_cast<std::ptrdiff_t>(count)};
        return {};
    }

private:
    /// What the declarations for scripts hold of the member: under the class's name, then under none (of a function
    /// that declares members for classes that it is given); under each, the member's own name before a family of
    /// names that it belongs to ("Add*Listener").
    template <class Value>
    std::vector<const Value*> Declarations(const std::map<std::string, Value>& declarations,
                                           const std::string& name) const {
        std::vector<const Value*> found;
        for (const std::string& owner : {scriptName_, std::string()}) {
            const auto exact = declarations.find(owner + "." + name);
            if (exact != declarations.end()) found.push_back(&exact->second);
            for (const auto& [key, value] : declarations) {
                const bool family = key.find('*') != key.npos && key.starts_with(owner + ".") &&
                                    key.find('.', owner.size() + 1) == key.npos;
                if (family && Matches(std::string_view(key).substr(owner.size() + 1), name)) found.push_back(&value);
            }
        }
        return found;
    }

    /// Whether a name fits a pattern in which each "*" stands for any text.
    static bool Matches(std::string_view pattern, std::string_view name) {
        const size_t star = pattern.find('*');
        if (star == pattern.npos) return pattern == name;
        if (!name.starts_with(pattern.substr(0, star))) return false;
        for (size_t at = star; at <= name.size(); ++at) {
            if (Matches(pattern.substr(star + 1), name.substr(at))) return true;
        }
        return false;
    }

    /// Of the function that a pointer names, written as its declaration's scope allows, as "CharConverter.Add". A
    /// method bound to a function that takes the instance first drops that parameter.
    std::vector<std::string> TargetParameters(const std::string& target, size_t count, bool hasInstance) const {
        for (const auto& [qualified, declarations] : notes_.parameters) {
            if (qualified != target && !qualified.ends_with("." + target)) continue;
            for (const auto& names : declarations) {
                if (names.size() == count) return names;
                if (hasInstance && names.size() == count + 1) return {names.begin() + 1, names.end()};
            }
        }
        return {};
    }

    std::vector<std::string> Candidates(const std::string& name) const {
        std::string upper = name;
        if (!upper.empty()) upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
        std::vector<std::string> candidates;
        for (const std::string& prefix : prefixes_) {
            for (const std::string& member : {name, upper, "Get" + upper}) candidates.push_back(prefix + "." + member);
        }
        return candidates;
    }

    const HeaderNotes& notes_;
    std::vector<std::string> prefixes_;
    size_t own_ = 0;  ///< Of the prefixes, those that are the class's own names.
    std::string scriptName_;
    bool isRecord_ = false;
};

Form FormOf(const Overload& overload, bool hasInstance, const std::vector<std::string>& names) {
    Form form{.results = Listed(overload.results)};
    const size_t count = overload.parameters.size();
    for (size_t i = hasInstance ? 1 : 0; i < count; ++i) {
        const size_t fromEnd = count - i;
        const TypeInfo& type = *overload.parameters[i];
        const bool hasDefault = fromEnd <= overload.defaults.size();
        const size_t position = form.parameters.size();
        std::string declared = position < names.size() ? names[position] : "";
        const bool refusesNil = declared.ends_with('!');
        if (refusesNil) declared.pop_back();
        form.parameters.push_back(
            {&type, hasDefault ? LuaLiteral(overload.defaults[overload.defaults.size() - fromEnd], type) : "",
             declared.empty() ? fmt::format("p{}", position + 1) : LuaParameterName(declared), "", refusesNil});
    }
    return form;
}

Member MethodMember(const MethodInfo& method, const ClassInfo& owner, const ClassNotes& notes) {
    Member member{method.name, MemberKind::Method, method.isStatic};
    if (method.name.starts_with("__")) {
        member.kind = MemberKind::Operator;
    } else if (method.isStatic) {
        member.kind = MemberKind::Static;
    }
    member.description = notes.MemberComment(method.name);
    const size_t hidden = method.isStatic ? 0 : 1;
    for (const Overload& overload : method.overloads) {
        const size_t count = overload.parameters.size() - std::min(hidden, overload.parameters.size());
        member.forms.push_back(
            FormOf(overload, !method.isStatic, notes.ParameterNames(method.name, count, !method.isStatic)));
        const TypeInfo* made = overload.results.empty() ? nullptr : overload.results.front();
        member.forms.back().makesObject = method.name == "New" && method.isStatic && made && made->native &&
                                          Registry::Get().Find(*made->native) == &owner;
        for (Parameter& parameter : member.forms.back().parameters) {
            if (parameter.type->kind == TypeInfo::Kind::Function)
                parameter.callback = CallbackIn(member.description, parameter.name);
        }
    }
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

Member PropertyMember(const PropertyInfo& property, const ClassNotes& notes) {
    Member member{property.name, PropertyKind(property), property.isStatic};
    member.forms.push_back({.results = Listed(property.getter.results)});
    if (member.kind == MemberKind::Constant)
        member.constantValue = LuaLiteral(property.getter.defaults.front(), *property.getter.parameters.front());
    const TypeInfo* value = member.forms.front().results.empty() ? nullptr : member.forms.front().results.front();
    if (property.setter && value && HandingOf(*value) == Handing::LiveView)
        member.viewOf = property.setter.parameters.back();
    if (member.kind != MemberKind::Indexer) member.description = notes.MemberComment(property.name);
    const bool holdsValue = member.kind == MemberKind::Property || member.kind == MemberKind::ReadOnly;
    if (holdsValue && !property.isStatic && value) member.initial = notes.Initial(property.name, *value);
    if (member.kind == MemberKind::Event || (value && value->kind == TypeInfo::Kind::Function))
        member.callback = CallbackIn(member.description, member.name);
    return member;
}

std::vector<Member> MembersOf(const ClassInfo& info, const ClassNotes& notes) {
    std::vector<Member> members;
    for (const MethodInfo& method : info.methods) members.push_back(MethodMember(method, info, notes));
    for (const PropertyInfo& property : info.properties) {
        if (property.access & kScripts) members.push_back(PropertyMember(property, notes));
    }
    std::ranges::sort(members, {}, [](const Member& member) { return std::tie(member.name, member.kind); });
    return members;
}

ApiClass ClassOf(const ClassInfo& info, const HeaderNotes& headerNotes) {
    const ClassNotes notes(info, headerNotes);
    ApiClass described{info.name, info.base ? info.base->name : "", notes.Description()};
    described.hasTable = (info.access & kScripts) != 0;
    described.isEnum = info.type && info.type->kind == TypeInfo::Kind::Enum;
    for (const auto& [name, value] : info.enumerators)
        described.enumerators.push_back({name, value, notes.MemberComment(name)});
    if (!described.isEnum) described.members = MembersOf(info, notes);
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

TypeNames::TypeNames(const HeaderNotes& notes) {
    std::map<std::string, std::vector<std::string>> derived;
    for (const ClassInfo& info : Registry::Get().Classes()) {
        if (!SeenByScripts(&info) || !info.type || !info.type->native) continue;
        const auto base = notes.bases.find(TypeName(*info.type->native));
        if (base == notes.bases.end()) continue;
        // A base may be written without the namespace that both share.
        const std::string& written = base->second;
        const std::string space = NamespaceOf(base->first);
        derived[written].push_back(info.name);
        if (!space.empty() && written.find('.') == written.npos) derived[space + "." + written].push_back(info.name);
    }
    for (const auto& [base, classes] : derived) {
        if (classes.size() == 1 && !Registry::Get().Find(base)) seenAs_.emplace(base, classes.front());
    }
}

std::string TypeNames::NameOf(const std::type_info& native) const {
    const ClassInfo* info = Registry::Get().Find(native);
    if (info) return info->name;
    const std::string name = TypeName(native);
    const auto standIn = seenAs_.find(name);
    return standIn == seenAs_.end() ? name : standIn->second;
}

std::string TypeNames::Text(const TypeInfo& type, TypeStyle style) const {
    using Kind = TypeInfo::Kind;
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
            const std::string element = Text(*type.element, style);
            text = (element.ends_with('?') ? "(" + element + ")" : element) + "[]";
            break;
        }
        case Kind::Map: text = fmt::format("table<{}, {}>", Text(*type.key, style), Text(*type.element, style)); break;
        default: text = NameOf(*type.native);
    }
    return type.absence == TypeInfo::Absence::Never ? text : text + "?";
}

namespace {

/// Each class, enumeration and record type that the type names, with those it holds.
void AddNamedTypes(const TypeInfo* type, std::vector<const std::type_info*>& named) {
    if (!type) return;
    if (type->native && type->kind != TypeInfo::Kind::List && type->kind != TypeInfo::Kind::Map)
        named.push_back(type->native);
    AddNamedTypes(type->element, named);
    AddNamedTypes(type->key, named);
}

/// An entry for a type that scripts meet but see no members of.
ApiClass OpaqueClass(const std::string& name, const std::type_info& native, const HeaderNotes& notes) {
    const ClassInfo* info = Registry::Get().Find(native);
    ApiClass described;
    if (info) {
        described = ClassOf(*info, notes);
    } else {
        described.name = name;
        const auto comment = notes.comments.find(TypeName(native));
        if (comment != notes.comments.end()) described.description = comment->second;
    }
    described.name = name;
    described.hasTable = false;
    described.isOpaque = true;
    return described;
}

}  // namespace

Api Collect(const HeaderNotes& notes) {
    Api api{.names = TypeNames(notes)};
    std::map<std::string, std::vector<ApiClass>> byNamespace;
    std::set<std::string> entered;
    std::vector<const std::type_info*> named;
    for (const ClassInfo& info : Registry::Get().Classes()) {
        if (!SeenByScripts(&info) && !HandedOutAsABase(info)) continue;
        ApiClass described = ClassOf(info, notes);
        for (const Member& member : described.members) {
            for (const Form& form : member.forms) {
                for (const Parameter& parameter : form.parameters) AddNamedTypes(parameter.type, named);
                for (const TypeInfo* result : form.results) AddNamedTypes(result, named);
            }
            AddNamedTypes(member.viewOf, named);
        }
        for (const ClassInfo* base = info.base; base; base = base->base) {
            if (base->type && base->type->native) named.push_back(base->type->native);
        }
        entered.insert(info.name);
        byNamespace[NamespaceOf(info.name)].push_back(std::move(described));
    }
    // The types that are named but have no entry yet, with their own bases, which may be named only so.
    for (size_t i = 0; i < named.size(); ++i) {
        const std::type_info& native = *named[i];
        if (native == typeid(EventView)) continue;
        const std::string name = api.names.NameOf(native);
        if (!entered.insert(name).second) continue;
        ApiClass described = OpaqueClass(name, native, notes);
        const ClassInfo* info = Registry::Get().Find(native);
        if (info && info->base && info->base->type && info->base->type->native)
            named.push_back(info->base->type->native);
        byNamespace[NamespaceOf(name)].push_back(std::move(described));
    }
    for (auto& [name, classes] : byNamespace) {
        std::ranges::sort(classes, {}, &ApiClass::name);
        api.namespaces.push_back({name, std::move(classes)});
    }
    // The map puts the empty name first.
    if (!api.namespaces.empty() && api.namespaces.front().name.empty())
        std::rotate(api.namespaces.begin(), api.namespaces.begin() + 1, api.namespaces.end());
    return api;
}

std::string CallbackIn(std::string_view description, std::string_view name) {
    const std::string call = "`" + std::string(name) + "(";
    const size_t start = description.find(call);
    if (name.empty() || start == description.npos) return {};
    const size_t end = description.find('`', start + call.size());
    if (end == description.npos) return {};
    return "fun(" + OneLine(description.substr(start + call.size(), end - start - call.size()));
}

std::vector<std::string> SeenNames(std::string_view text) {
    const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; };
    std::vector<std::string> names;
    for (size_t at = 0; (at = text.find("ee ", at)) != text.npos; at += 3) {
        const bool word = at >= 1 && (text[at - 1] == 's' || text[at - 1] == 'S') &&
                          (at == 1 || !std::isalpha(static_cast<unsigned char>(text[at - 2])));
        size_t start = at + 3;
        if (start < text.size() && text[start] == '`') ++start;
        if (!word || start >= text.size() || !std::isupper(static_cast<unsigned char>(text[start]))) continue;
        size_t end = start;
        while (end < text.size() && isName(text[end])) ++end;
        while (end > start && text[end - 1] == '.') --end;
        names.emplace_back(text.substr(start, end - start));
    }
    return names;
}

bool TakesFunction(const Member& member) {
    if (member.kind == MemberKind::Event) return true;
    return std::ranges::any_of(member.forms, [&](const Form& form) {
        const bool held = member.kind == MemberKind::Property || member.kind == MemberKind::ReadOnly;
        if (held && !form.results.empty() && form.results.front()->kind == TypeInfo::Kind::Function) return true;
        return std::ranges::any_of(form.parameters, [](const Parameter& parameter) {
            return parameter.type->kind == TypeInfo::Kind::Function;
        });
    });
}

std::string OneLine(std::string_view comment) {
    std::string text;
    for (size_t start = 0; start < comment.size();) {
        const size_t end = std::min(comment.find('\n', start), comment.size());
        const std::string_view line = comment.substr(start, end - start);
        const size_t indent = line.find_first_not_of(' ');
        if (indent != line.npos) text += (text.empty() ? "" : " ") + std::string(line.substr(indent));
        start = end + 1;
    }
    return text;
}

}  // namespace ApiReference
