#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "api_reference/reference.h"
#include "platform/binding/type_info.h"

namespace ApiReference {

namespace {

bool IsLuaName(std::string_view name) {
    static constexpr std::array<std::string_view, 21> kKeywords = {
        "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto", "if",
        "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until"};
    const auto nameCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::ranges::all_of(name, nameCharacter) && std::ranges::find(kKeywords, name) == kKeywords.end() &&
           name != "while";
}

/// Writes the annotations of one client's classes.
class AnnotationWriter {
public:
    explicit AnnotationWriter(const TypeNames& names) : names_(names) {}

    std::string ClassText(const ApiClass& described) const;

private:
    std::string Annotated(const Engine::TypeInfo& type, bool neverNil = false) const {
        std::string text = names_.Text(type, TypeStyle::Annotations);
        if (neverNil && text.ends_with('?')) text.pop_back();
        return text;
    }
    /// A function's type is what it is called with, where the description says.
    std::string WithCallback(const Engine::TypeInfo& type, const std::string& callback, bool refusesNil = false) const {
        if (callback.empty()) return Annotated(type, refusesNil);
        return type.absence == Engine::TypeInfo::Absence::Never || refusesNil ? callback : "(" + callback + ")?";
    }
    std::string FieldLine(const Member& member) const;
    std::string ResultList(const Form& form) const;
    std::string FunctionType(const Form& form, const std::string& self) const;
    std::string OperatorLine(const Member& member) const;
    std::string FunctionText(const ApiClass& owner, const Member& member) const;

    const TypeNames& names_;
};

std::string Comment(std::string_view text, std::string_view prefix = "--- ") {
    std::string lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        lines += (line.empty() ? std::string("---") : std::string(prefix) + std::string(line)) + "\n";
        start = end + 1;
    }
    return lines;
}

std::string HandingNote(const Engine::TypeInfo& type) {
    constexpr const char* kNotes[] = {"", "live", "live view", "copy"};
    return kNotes[static_cast<int>(HandingOf(type))];
}

/// What follows an annotation's type: a description, after "#", of the words that are not empty.
std::string Described(std::initializer_list<std::string> words) {
    std::string text;
    for (const std::string& word : words) {
        if (!word.empty()) text += (text.empty() ? " # " : " ") + word;
    }
    return text;
}

std::string AnnotationWriter::FieldLine(const Member& member) const {
    const Engine::TypeInfo* value = member.forms.front().results.empty() ? nullptr : member.forms.front().results[0];
    if (!value) return "";
    if (member.kind == MemberKind::Indexer)
        return fmt::format("---@field [integer] any{}\n", Described({HandingNote(*value)}));
    std::string type = WithCallback(*value, member.callback);
    const std::string about = OneLine(member.description);
    const std::string initial = member.initial.empty() ? "" : "new: " + member.initial;
    std::string note =
        Described({HandingNote(*value), member.kind == MemberKind::ReadOnly ? "read-only" : "", initial, about});
    // An event is also assigned its only listener.
    if (member.kind == MemberKind::Event) {
        type = ScriptClassOf(*value) + (member.callback.empty() ? "" : "|" + member.callback);
        note = Described({"event", about});
    }
    if (member.kind == MemberKind::Constant) note = Described({"constant", member.constantValue, about});
    if (member.viewOf) std::tie(type, note) = std::pair(Annotated(*member.viewOf), Described({"live view", about}));
    const std::string name = IsLuaName(member.name) ? member.name : fmt::format("[\"{}\"]", member.name);
    return fmt::format("---@field {} {}{}\n", name, type, note);
}

std::string AnnotationWriter::ResultList(const Form& form) const {
    std::string text;
    for (size_t i = 0; i < form.results.size(); ++i)
        text += (i ? ", " : "") + Annotated(*form.results[i], i == 0 && form.makesObject);
    return text;
}

/// `fun(self: T, count: number, loop?: boolean): integer`, for `---@overload`.
std::string AnnotationWriter::FunctionType(const Form& form, const std::string& self) const {
    std::string text = self.empty() ? "" : "self: " + self;
    for (const Parameter& parameter : form.parameters) {
        text += fmt::format("{}{}{}: {}", text.empty() ? "" : ", ", parameter.name,
                            parameter.defaultValue.empty() ? "" : "?",
                            WithCallback(*parameter.type, parameter.callback, parameter.refusesNil));
    }
    const std::string results = ResultList(form);
    return fmt::format("fun({}){}", text, results.empty() ? "" : ": " + results);
}

std::string AnnotationWriter::OperatorLine(const Member& member) const {
    static const std::map<std::string_view, std::string_view> kOperators = {
        {"__add", "add"}, {"__sub", "sub"}, {"__mul", "mul"}, {"__div", "div"}, {"__unm", "unm"}, {"__len", "len"}};
    const auto found = kOperators.find(member.name);
    if (found == kOperators.end()) return "";
    std::string lines;
    for (const Form& form : member.forms) {
        const std::string operand = form.parameters.empty() ? "" : "(" + Annotated(*form.parameters.front().type) + ")";
        const std::string result = form.results.empty() ? "nil" : Annotated(*form.results.front());
        lines += fmt::format("---@operator {}{}: {}\n", found->second, operand, result);
    }
    return lines;
}

std::string LocalName(const ApiClass& described) {
    std::string name = described.name;
    std::ranges::replace(name, '.', '_');
    return name;
}

std::string AnnotationWriter::FunctionText(const ApiClass& owner, const Member& member) const {
    const std::string table = owner.hasTable ? owner.name : LocalName(owner);
    const Form& first = member.forms.front();
    std::string text = Comment(member.description);
    for (const Parameter& parameter : first.parameters) {
        text += fmt::format("---@param {}{} {}{}\n", parameter.name, parameter.defaultValue.empty() ? "" : "?",
                            WithCallback(*parameter.type, parameter.callback, parameter.refusesNil),
                            parameter.defaultValue.empty() ? "" : Described({"default", parameter.defaultValue}));
    }
    for (size_t i = 0; i < first.results.size(); ++i) {
        text += fmt::format("---@return {}{}\n", Annotated(*first.results[i], i == 0 && first.makesObject),
                            Described({HandingNote(*first.results[i])}));
    }
    const std::string self = member.isStatic ? "" : owner.name;
    for (size_t i = 1; i < member.forms.size(); ++i)
        text += "---@overload " + FunctionType(member.forms[i], self) + "\n";
    std::string parameters;
    for (const Parameter& parameter : first.parameters) parameters += (parameters.empty() ? "" : ", ") + parameter.name;
    if (IsLuaName(member.name)) {
        return text +
               fmt::format("function {}{}{}({}) end\n\n", table, member.isStatic ? "." : ":", member.name, parameters);
    }
    const std::string withSelf = member.isStatic ? parameters : "self" + (parameters.empty() ? "" : ", " + parameters);
    return text + fmt::format("{}[\"{}\"] = function({}) end\n\n", table, member.name, withSelf);
}

bool IsFunction(const Member& member) {
    return member.kind == MemberKind::Method || member.kind == MemberKind::Static;
}

std::string EnumerationText(const ApiClass& described) {
    std::string text = Comment(described.description) + "---@enum " + described.name + "\n" + described.name + " = {\n";
    for (const Enumerator& enumerator : described.enumerators) {
        const std::string key = IsLuaName(enumerator.name) ? enumerator.name : "[\"" + enumerator.name + "\"]";
        if (!enumerator.description.empty()) text += "    --- " + OneLine(enumerator.description) + "\n";
        text += fmt::format("    {} = {},\n", key, enumerator.value);
    }
    return text + "}\n\n";
}

std::string AnnotationWriter::ClassText(const ApiClass& described) const {
    if (described.isEnum) return EnumerationText(described);
    std::string text = Comment(described.description) + "---@class " + described.name;
    text += (described.base.empty() ? "" : " : " + described.base) + "\n";
    for (const Member& member : described.members) {
        if (member.kind == MemberKind::Operator) text += OperatorLine(member);
        if (!IsFunction(member) && member.kind != MemberKind::Operator) text += FieldLine(member);
    }
    for (const Member& member : described.members) {
        if (member.name != "New" || member.kind != MemberKind::Static) continue;
        for (const Form& form : member.forms) text += "---@overload " + FunctionType(form, "") + "\n";
    }
    // A class without a table is a local, so that its functions have something to belong to.
    const std::string table = described.hasTable ? described.name : "local " + LocalName(described);
    text += table + " = {}\n\n";
    for (const Member& member : described.members) {
        if (IsFunction(member)) text += FunctionText(described, member);
    }
    return text;
}

}  // namespace

std::string WriteAnnotations(const Api& api) {
    const std::vector<Namespace>& namespaces = api.namespaces;
    const AnnotationWriter writer(api.names);
    std::string text = fmt::format(
        "---@meta\n"
        "-- What the native side offers the scripts, for editors that complete and check Lua code from annotations.\n"
        "-- Written from the classes' declarations by `{}`; do not edit it by hand.\n\n",
        kRegenerateCommand);
    std::set<std::string> made;
    for (const Namespace& space : namespaces) {
        if (std::ranges::none_of(space.classes, &ApiClass::hasTable)) continue;
        for (size_t dot = 0; dot != space.name.npos && !space.name.empty(); dot = space.name.find('.', dot + 1)) {
            const std::string table = space.name.substr(0, space.name.find('.', dot + 1));
            if (made.insert(table).second) text += table + " = {}\n";
        }
    }
    text += "\n";
    for (const Namespace& space : namespaces) {
        for (const ApiClass& described : space.classes) text += writer.ClassText(described);
    }
    text.pop_back();
    return text;
}

}  // namespace ApiReference
