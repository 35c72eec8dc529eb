#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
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

/// Of a form that takes a class table and gives objects of that class, `AddComponent(Engine.Text)`: the index of
/// that parameter, and the class that the objects are at least.
std::optional<std::pair<size_t, const Engine::TypeInfo*>> GenericOf(const Form& form) {
    using Kind = Engine::TypeInfo::Kind;
    if (form.results.empty()) return std::nullopt;
    const Engine::TypeInfo* made = form.results.front();
    if (made->kind == Kind::List) made = made->element;
    if (made->kind != Kind::Object && made->kind != Kind::Shared) return std::nullopt;
    const auto isClass = [](const Parameter& parameter) { return parameter.type->kind == Kind::Class; };
    const auto found = std::ranges::find_if(form.parameters, isClass);
    if (found == form.parameters.end() || std::ranges::count_if(form.parameters, isClass) != 1) return std::nullopt;
    return std::pair(static_cast<size_t>(found - form.parameters.begin()), made);
}

std::string AnnotationWriter::FunctionText(const ApiClass& owner, const Member& member) const {
    const std::string table = owner.hasTable ? owner.name : LocalName(owner);
    const Form& first = member.forms.front();
    std::string text = Comment(member.description);
    // An editor then knows what `go:AddComponent(Engine.Text)` gives.
    const auto generic = GenericOf(first);
    if (generic) {
        std::string base = Annotated(*generic->second);
        if (base.ends_with('?')) base.pop_back();
        text += "---@generic T : " + base + "\n";
    }
    for (size_t i = 0; i < first.parameters.size(); ++i) {
        const Parameter& parameter = first.parameters[i];
        const bool isGeneric = generic && generic->first == i;
        const std::string type = WithCallback(*parameter.type, parameter.callback, parameter.refusesNil);
        text += fmt::format("---@param {}{} {}{}\n", parameter.name, parameter.defaultValue.empty() ? "" : "?",
                            isGeneric ? "T" + std::string(type.ends_with('?') ? "?" : "") : type,
                            parameter.defaultValue.empty() ? "" : Described({"default", parameter.defaultValue}));
    }
    for (size_t i = 0; i < first.results.size(); ++i) {
        std::string type = Annotated(*first.results[i], i == 0 && first.makesObject);
        if (generic && i == 0) {
            const bool isList = first.results[0]->kind == Engine::TypeInfo::Kind::List;
            type = isList ? "T[]" : "T" + std::string(type.ends_with('?') ? "?" : "");
        }
        text += fmt::format("---@return {}{}\n", type, Described({HandingNote(*first.results[i])}));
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

/// What the binding layer's own scripts add to the native classes, and the modules that the client brings along.
constexpr std::string_view kScriptLayer = R"lua(
--- A list of listeners that scripts raise by calling it, `event(...)`. Each listener runs protected: its error is
--- logged with its stack, and the others still run. A listener added during a raise is first called by the next one.
---@class Engine.Event
---@overload fun(self: Engine.Event, ...: any)
Engine.Event = {}

---@param name string # what error messages call the event
---@return Engine.Event
function Engine.Event.New(name) end

--- Adds `handler`, called with the receiver first where one is given, then with what the event is raised with.
---@param handler fun(...: any)
---@param receiver? table
function Engine.Event:Add(handler, receiver) end

--- Removes the first listener with this function and receiver; it is not called again, even by a raise in progress.
---@param handler fun(...: any)
---@param receiver? table
function Engine.Event:Remove(handler, receiver) end

--- Raised with nothing at each fixed step.
---@type Engine.Event
Engine.FixedUpdateEvent = nil
--- Raised with nothing once a frame.
---@type Engine.Event
Engine.UpdateEvent = nil
--- Raised with nothing once a frame, after the animations.
---@type Engine.Event
Engine.LateUpdateEvent = nil
--- Raised with nothing in the GUI pass: the place for `Velk.SimpleGUI`.
---@type Engine.Event
Engine.GuiEvent = nil
--- Raised by the host with `hasFocus: boolean`, from the frame after `Velk.Main.Main`.
---@type Engine.Event
AppFocusEvent = nil
--- Raised by the host with `paused: boolean`, from the frame after `Velk.Main.Main`.
---@type Engine.Event
AppPauseEvent = nil
--- Raised by the host with nothing, when the client quits.
---@type Engine.Event
AppQuitEvent = nil

--- Coroutines that wait for frames and time. An error ends its routine only, and is logged.
---@class Engine.Routine
Engine.Routine = {}

--- Runs `body(...)` up to its first wait, and gives the routine.
---@param body fun(...: any)
---@param ... any
---@return thread
function Engine.Routine.Start(body, ...) end

--- The routine goes no further than its current or next wait.
---@param routine thread
function Engine.Routine.Stop(routine) end

--- True for a routine that runs or waits, false for one that has ended or been stopped.
---@param routine thread
---@return boolean
function Engine.Routine.IsRunning(routine) end

---@param count? integer # default 1
function Engine.Routine.WaitFrames(count) end

--- Until the frame has been drawn.
function Engine.Routine.WaitEndOfFrame() end

--- In game time, which follows the time scale.
---@param seconds number
function Engine.Routine.WaitSeconds(seconds) end

---@param seconds number
function Engine.Routine.WaitRealSeconds(seconds) end

--- Asks once a frame, and does not wait if the condition holds already.
---@param condition fun(): boolean
function Engine.Routine.WaitUntil(condition) end

--- Calls `start(done)`, waits until `done` has been called, and gives what it was called with.
---@param start fun(done: fun(...: any))
---@return any ...
function Engine.Routine.Await(start) end

--- The game's entry table, which `Scripts/Lua/logic/Main.lua` defines.
---@class Velk.Main
---@field Main fun() # called once, when the game's scripts are loaded
---@field OnLevelWasLoaded? fun(sceneName: string) # after each scene that loads, where the game defines it
Velk.Main = {}

--- lua-cjson, as `require "cjson"` and `require "cjson.safe"` give it.
---@class cjson
---@field null lightuserdata # what JSON's null decodes to
local cjson = {}

---@param value any
---@return string
function cjson.encode(value) end

---@param text string
---@return any
function cjson.decode(text) end

--- Protocol buffers, with types from a descriptor set that `protoc --include_imports -o` writes.
pb = {}

---@param descriptorSet string
---@return boolean
function pb.load(descriptorSet) end

---@param messageType string # "game.Hero"
---@param message table
---@return string
function pb.encode(messageType, message) end

---@param messageType string
---@param bytes string
---@return table
function pb.decode(messageType, bytes) end
)lua";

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
    return text + std::string(kScriptLayer.substr(1));
}

}  // namespace ApiReference
