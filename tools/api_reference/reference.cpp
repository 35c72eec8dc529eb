#include "api_reference/reference.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/binding/registry.h"

namespace ApiReference {

namespace {

constexpr std::string_view kAnnotationsFile = "nimcorax.lua";

std::string PageOf(std::string_view namespaceName) {
    return (namespaceName.empty() ? std::string("Globals") : std::string(namespaceName)) + ".md";
}

/// The anchor of a heading, as the usual renderers make it.
std::string AnchorOf(std::string_view heading) {
    std::string anchor;
    for (const char c : heading) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '_' || c == '-') anchor += static_cast<char>(std::tolower(u));
        if (c == ' ') anchor += '-';
    }
    return anchor;
}

/// Where each class that the reference holds is written up: its page and anchor.
class Links {
public:
    explicit Links(const std::vector<Namespace>& namespaces) {
        for (const Namespace& space : namespaces) {
            for (const ApiClass& described : space.classes)
                targets_[described.name] = PageOf(space.name) + "#" + AnchorOf(described.name);
        }
    }

    /// A link to the class, or the name as code when the reference does not hold it.
    std::string To(const std::string& name) const {
        const auto found = targets_.find(name);
        return found == targets_.end() ? "`" + name + "`" : fmt::format("[{}]({})", name, found->second);
    }

private:
    std::map<std::string, std::string> targets_;
};

/// Outside code spans, what a renderer would take for markup. A table's cell ends at any bar, also in code.
std::string Escaped(std::string_view text, bool inTable = false) {
    std::string escaped;
    bool inCode = false;
    for (const char c : text) {
        if (c == '`') inCode = !inCode;
        if (!inCode && c == '<') {
            escaped += "&lt;";
        } else if ((!inCode || inTable) && c == '|') {
            escaped += "\\|";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

/// A header comment as Markdown: lines run together into paragraphs, list items keep their lines, and lines indented
/// further than the comment's own are examples.
std::string MarkdownOf(std::string_view comment) {
    std::string text, paragraph;
    bool inExample = false;
    const auto endParagraph = [&] {
        if (!paragraph.empty()) text += Escaped(paragraph) + "\n\n";
        paragraph.clear();
    };
    for (size_t start = 0; start < comment.size();) {
        const size_t end = std::min(comment.find('\n', start), comment.size());
        const std::string_view line = comment.substr(start, end - start);
        start = end + 1;
        const bool example = line.starts_with("    ");
        if (example != inExample) {
            endParagraph();
            if (inExample) text += "```\n\n";
            if (example) text += "```\n";
            inExample = example;
        }
        if (example) {
            text += std::string(line.substr(4)) + "\n";
        } else if (line.empty()) {
            endParagraph();
        } else if (line.starts_with("- ") && !paragraph.empty()) {
            paragraph += "\n" + std::string(line);
        } else {
            paragraph += (paragraph.empty() ? "" : " ") + std::string(line);
        }
    }
    endParagraph();
    if (inExample) text += "```\n\n";
    return text;
}

std::string FirstSentence(std::string_view comment) {
    std::string line(comment.substr(0, comment.find("\n\n")));
    std::ranges::replace(line, '\n', ' ');
    const size_t stop = line.find(". ");
    return stop == line.npos ? line : line.substr(0, stop + 1);
}

std::string HandedAs(const Engine::TypeInfo& type, const TypeNames& names, bool neverNil = false) {
    constexpr const char* kWords[] = {"", " live", " live view", " copy"};
    std::string text = names.Text(type, TypeStyle::Reference);
    if (neverNil && text.ends_with('?')) text.pop_back();
    return "`" + text + "`" + kWords[static_cast<int>(HandingOf(type))];
}

/// A function's type is what it is called with, where the description says.
std::string TypeText(const Engine::TypeInfo& type, const std::string& callback, const TypeNames& names,
                     bool refusesNil = false) {
    const bool nilable = type.absence != Engine::TypeInfo::Absence::Never && !refusesNil;
    if (callback.empty()) {
        std::string text = names.Text(type, TypeStyle::Reference);
        if (!nilable && text.ends_with('?')) text.pop_back();
        return text;
    }
    std::string text = nilable ? "(" + callback + ")?" : callback;
    // A table's cell ends at any bar, also in code.
    for (size_t at = 0; (at = text.find('|', at)) != text.npos; at += 2) text.insert(at, "\\");
    return text;
}

std::string ParametersText(const Form& form, const TypeNames& names) {
    std::string text;
    for (const Parameter& parameter : form.parameters) {
        text += (text.empty() ? "" : ", ") + parameter.name + ": " +
                TypeText(*parameter.type, parameter.callback, names, parameter.refusesNil);
        if (!parameter.defaultValue.empty()) text += " = " + parameter.defaultValue;
    }
    return "`(" + text + ")`";
}

std::string ResultsText(const Form& form, const TypeNames& names) {
    std::string text;
    for (size_t i = 0; i < form.results.size(); ++i)
        text += (i == 0 ? " → " : ", ") + HandedAs(*form.results[i], names, i == 0 && form.makesObject);
    return text;
}

std::string ValueText(const Member& member, const TypeNames& names) {
    const Engine::TypeInfo* value = member.forms.front().results.empty() ? nullptr : member.forms.front().results[0];
    if (!value) return "";
    if (member.kind == MemberKind::Constant) return HandedAs(*value, names) + " = `" + member.constantValue + "`";
    if (member.kind == MemberKind::Event) {
        const std::string listeners = member.callback.empty() ? "" : ", listeners `" + member.callback + "`";
        return "`" + ScriptClassOf(*value) + "`" + listeners;
    }
    if (!member.callback.empty()) return "`" + TypeText(*value, member.callback, names) + "`";
    if (member.viewOf) return "live view of `" + names.Text(*member.viewOf, TypeStyle::Reference) + "`";
    return HandedAs(*value, names) + (member.initial.empty() ? "" : ", new: `" + member.initial + "`");
}

std::string FormsText(const Member& member, const TypeNames& names) {
    const bool isFunction =
        member.kind == MemberKind::Method || member.kind == MemberKind::Static || member.kind == MemberKind::Operator;
    if (!isFunction) return ValueText(member, names);
    std::string text;
    for (const Form& form : member.forms)
        text += (text.empty() ? "" : "<br>") + ParametersText(form, names) + ResultsText(form, names);
    return text;
}

/// A member's or enumerator's comment as the text of a table's cell.
std::string CellText(std::string_view comment) {
    return Escaped(OneLine(comment), true);
}

std::string KindText(const Member& member) {
    constexpr const char* kWords[] = {"method",    "static",   "operator", "property",
                                      "read-only", "constant", "event",    "index"};
    const bool staticValue = member.isStatic && member.kind != MemberKind::Static &&
                             member.kind != MemberKind::Constant && member.kind != MemberKind::Operator;
    return (staticValue ? "static " : "") + std::string(kWords[static_cast<int>(member.kind)]);
}

std::string NameText(const Member& member) {
    static const std::map<std::string_view, std::string_view> kOperators = {
        {"__add", "+"},       {"__sub", "-"},           {"__mul", "*"}, {"__div", "/"},
        {"__unm", "-"},       {"__eq", "=="},           {"__len", "#"}, {"__tostring", "tostring"},
        {"__index", "[key]"}, {"__newindex", "[key] ="}};
    if (member.kind == MemberKind::Indexer) return "`[integer]`";
    const auto symbol = kOperators.find(member.name);
    return "`" + member.name + "`" + (symbol == kOperators.end() ? "" : fmt::format(" (`{}`)", symbol->second));
}

std::string EnumerationSection(const ApiClass& described) {
    std::string text = "| Name | Number | About |\n|---|---|---|\n";
    for (const Enumerator& enumerator : described.enumerators)
        text +=
            fmt::format("| `{}` | {} | {} |\n", enumerator.name, enumerator.value, CellText(enumerator.description));
    return text;
}

std::string MembersSection(const ApiClass& described, const TypeNames& names) {
    if (described.members.empty()) return described.isOpaque ? "" : "No members of its own.\n";
    std::string text = "| Member | Kind | Forms | About |\n|---|---|---|---|\n";
    for (const Member& member : described.members) {
        text += fmt::format("| {} | {} | {} | {} |\n", NameText(member), KindText(member), FormsText(member, names),
                            CellText(member.description));
    }
    return text;
}

bool IsCallable(const ApiClass& described) {
    return std::ranges::any_of(described.members, [](const Member& member) {
        return member.name == "New" && member.kind == MemberKind::Static;
    });
}

std::string ClassSection(const ApiClass& described, const Links& links, const TypeNames& names) {
    std::string text = fmt::format("## {}\n\n", described.name);
    if (described.isEnum) text += "An enumeration: scripts see its values as numbers.\n\n";
    if (!described.base.empty()) text += "Derives from " + links.To(described.base) + ".\n\n";
    if (described.isOpaque) {
        text +=
            "Scripts see no members of this type itself: they meet it as the type of a value, which they hold and "
            "pass on, or as the base of another class.\n\n";
    } else if (!described.hasTable) {
        text += "Scripts have no table of this class: they are handed its objects by other members.\n\n";
    }
    text += MarkdownOf(described.description);
    if (IsCallable(described)) text += fmt::format("Calling the class, `{}(...)`, is `New`.\n\n", described.name);
    return text + (described.isEnum ? EnumerationSection(described) : MembersSection(described, names)) + "\n";
}

std::string NamespacePage(const Namespace& space, const Links& links, const TypeNames& names) {
    std::string text = space.name.empty()
                           ? "# Classes outside any namespace\n\nThe classes and enumerations that no namespace holds."
                           : fmt::format("# {0}\n\nThe classes and enumerations of the namespace `{0}`.", space.name);
    text += " [How to read this reference](README.md#reading-it).\n\n";
    std::string contents;
    for (const ApiClass& described : space.classes)
        contents += (contents.empty() ? "" : " ·\n") + links.To(described.name);
    text += contents + "\n\n";
    for (const ApiClass& described : space.classes) text += ClassSection(described, links, names);
    text.pop_back();
    return text;
}

constexpr std::string_view kIndexIntroduction = R"(# Script reference

Every class, enumeration and member that the scripts can reach, with a page for each namespace. It is written from the
classes' declarations for scripts and the comments and parameters of their native declarations by `{0}`: do not edit
it by hand.
The tables that the binding layer's own scripts add, `Engine.Routine` and the events, are in
[Scripting](../scripting.md), and in the annotations with `Velk.Main`, `cjson` and `pb`.

[{1}]({1}) holds the same as annotations (`---@class`, `---@field`, `---@param`, `---@return`), for editors that
complete and check Lua code from them: add the file to the editor's library.

## Reading it

- **method**: `object:Name(...)`. **static**: `Class.Name(...)`. **operator**: what a Lua operator does with the
  object, such as `a + b` or `#list`.
- **property**: read and assigned, `object.name`. **read-only**: read only. **constant**: a fixed value, `Class.name`.
  **static property**, **static read-only**: of the class itself, `Class.name`.
- **event**: a list of listeners. `object.event:Add(f, receiver)` and `object.event:Remove(f, receiver)` add and remove
  one (the receiver is optional, and comes first in the call); `object.event = f` makes `f` the only listener, and
  `object.event:Clear()` removes all.
- **index**: `object[i]` reads and writes the object's own list, counted from 1.
- Forms are tried in the order listed, and a call takes the first that its arguments fit. Each parameter is shown
  `name: type`, the name saying what the argument is for. A parameter shown `name: type = value` may be left out or
  nil; `type?` may be nil, and a type without `?` may not. `class` is a class table, such as `Engine.Transform`.
- `→` gives the results. A function may give several, which a script takes as several values:
  `local inside, x, y = Framework.GeometryUtil.ScreenPointToLocalPointInRectangle(rect, sx, sy, camera)`.
- A function that a member takes or holds, and an event's listeners, are shown as what they are called with:
  `fun(path: Engine.NavPath)` is called with one argument, `fun()` with none, and `fun(...: any)` with those that
  **About** names. A function handed together with a receiver table is called with the receiver first, before the
  arguments shown, where **About** does not say otherwise.
- `new:` gives the value that a property holds on a new object, where its declaration sets one.
- **About** says what a member does. Where these notes say *null*, a script sees `nil`.
- **live**: the native object itself; what is done through it is done to the object. A destroyed object is an
  error to use.
- **live view**: the native list or map itself, indexed like a table (lists from 1), with `#`, `pairs` and `ipairs`;
  `Engine.View.Contents(view)` copies it.
- **copy**: a record, list or map copied out. Changing it changes nothing else, so change it and assign it back:
  `local p = t.position; p.y = 1; t.position = p`.
- A class's entry holds its own members; those of its base classes are on the bases' entries. Every type that a
  member takes or gives, or that a class derives from, has an entry, even one that scripts see no members of. So
  has every class whose objects a member hands out as one of its bases, such as a component that only content adds,
  which `GetComponents(Engine.Component)` gives by its own name.

## Namespaces

| Namespace | Classes | Enumerations |
|---|---|---|
)";

std::string IndexPage(const std::vector<Namespace>& namespaces, const Links& links) {
    std::string text = fmt::format(kIndexIntroduction, kRegenerateCommand, kAnnotationsFile);
    std::vector<std::pair<std::string, std::string>> all;
    for (const Namespace& space : namespaces) {
        const auto enumerations = std::ranges::count_if(space.classes, &ApiClass::isEnum);
        const std::string title = space.name.empty() ? "outside any namespace" : space.name;
        text += fmt::format("| [{}]({}) | {} | {} |\n", title, PageOf(space.name),
                            std::ssize(space.classes) - enumerations, enumerations);
        for (const ApiClass& described : space.classes)
            all.emplace_back(described.name, Escaped(FirstSentence(described.description), true));
    }
    std::ranges::sort(all);
    text += "\n## Classes and enumerations\n\n| Name | About |\n|---|---|\n";
    for (const auto& [name, about] : all) text += fmt::format("| {} | {} |\n", links.To(name), about);
    return text;
}

}  // namespace

Pages WriteReference(const Api& api) {
    const Links links(api.namespaces);
    Pages pages{{"README.md", IndexPage(api.namespaces, links)},
                {std::string(kAnnotationsFile), WriteAnnotations(api)}};
    for (const Namespace& space : api.namespaces) pages[PageOf(space.name)] = NamespacePage(space, links, api.names);
    return pages;
}

}  // namespace ApiReference
