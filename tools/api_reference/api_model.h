#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "api_reference/header_notes.h"

namespace Engine {
struct TypeInfo;
}

/// What scripts can reach, as the registry declares it, laid out for the reference's writers.
namespace ApiReference {

enum class MemberKind { Method, Static, Operator, Property, ReadOnly, Constant, Event, Indexer };

/// How a value reaches the script that is handed it.
enum class Handing {
    Value,     ///< A number, a string or the like.
    Live,      ///< The native object itself: a change through it is a change of the object.
    LiveView,  ///< A view of a native list or map, indexed like a table.
    Copy,      ///< A record, list or map copied out: changing it changes nothing else.
};

enum class TypeStyle { Reference, Annotations };

struct Parameter {
    const Engine::TypeInfo* type;
    std::string defaultValue;  ///< As Lua would write it; empty when there is none.
    /// From the declaration of the function that the form calls; by position, "p1", where none is found.
    std::string name;
    /// For a function, what it is called with, as an annotation's type: "fun(path: Engine.NavPath)". The member's
    /// description gives it as a call in code, `onComplete(path: Engine.NavPath)`; empty where it does not.
    std::string callback;
    /// The function refuses nil, although the type allows it: the declaration names the parameter "name!".
    bool refusesNil = false;
};

struct Form {
    std::vector<Parameter> parameters;  ///< Without the instance.
    /// In order. A function gives several by returning a tuple of them.
    std::vector<const Engine::TypeInfo*> results;
    /// The first result is never nil, although its type allows it: that of a class's `New`, which raises on failure.
    bool makesObject = false;
};

struct Member {
    std::string name;
    MemberKind kind;
    bool isStatic;
    /// A function's forms in the order they are tried. A property, constant or event has one, with its value as
    /// the only result.
    std::vector<Form> forms;
    /// What a live view that a property hands out holds, when the property can also be assigned; else null.
    const Engine::TypeInfo* viewOf = nullptr;
    std::string constantValue;  ///< As Lua would write it.
    std::string description;    ///< The comment of the member's declaration; empty for none.
    /// For an event, or a property that holds a function, what the function is called with, as a parameter's.
    std::string callback;
    /// For a property, the value that a new object starts with, as Lua would write it, where its declaration gives
    /// one that is a literal; else empty.
    std::string initial;
};

struct Enumerator {
    std::string name;
    int value;
    std::string description;
};

struct ApiClass {
    std::string name;
    std::string base;         ///< Empty for none.
    std::string description;  ///< The header comment's lines; empty for none.
    std::vector<Member> members;
    std::vector<Enumerator> enumerators;  ///< For an enumeration, which has no members.
    bool isEnum = false;
    /// False for a class whose objects scripts are handed without having a table of the class.
    bool hasTable = true;
    /// True for a type that members name but scripts see no member of: they hold its values and pass them on.
    bool isOpaque = false;
};

struct Namespace {
    std::string name;  ///< Empty for the classes outside any namespace.
    std::vector<ApiClass> classes;
};

/// How scripts name the types that members take and give.
class TypeNames {
public:
    TypeNames() = default;
    /// A type that is no class of the scripts, but the one class of theirs that derives from it, is named after
    /// that class, as it is what scripts hand over.
    explicit TypeNames(const HeaderNotes& notes);

    /// The type in the annotations' notation: "number", "Engine.Vector3?", "string[]", "table<string, integer>". A
    /// class table is "class" in the reference and "table" in the annotations.
    std::string Text(const Engine::TypeInfo& type, TypeStyle style) const;
    /// The name of a class, enumeration or record type, as scripts see it: its class's name, or that of the class
    /// which stands for it, or the name of the type.
    std::string NameOf(const std::type_info& type) const;

private:
    std::map<std::string, std::string> seenAs_;
};

struct Api {
    std::vector<Namespace> namespaces;
    TypeNames names;
};

/// The classes and enumerations of the running client's registry that scripts see, with a table or through objects,
/// and the types that their members and bases name, sorted by namespace and name, each with its own members sorted by
/// name. A class nested in another belongs to the namespace of the outer one; the classes outside any namespace come
/// last.
Api Collect(const HeaderNotes& notes);

/// How a value of the type is handed to scripts.
Handing HandingOf(const Engine::TypeInfo& type);

/// The name of the type's class as scripts see it, or empty when they see none.
std::string ScriptClassOf(const Engine::TypeInfo& type);

/// What the description says a function named `name` is called with, as the type "fun(...)", from the first call of
/// it in code: `name(count: integer, label: string)`, or `name(): boolean` for one that gives a result. Empty when it
/// has none.
std::string CallbackIn(std::string_view description, std::string_view name);

/// The names that the text says to see, "See Advance" or "see `Engine.Transform.SetParent`": a capitalised name,
/// dotted or not, after the word "see".
std::vector<std::string> SeenNames(std::string_view text);

/// Whether the member takes a function, or is an event or a property that holds one.
bool TakesFunction(const Member& member);

/// A comment of several lines as one, each line's indent dropped.
std::string OneLine(std::string_view comment);

}  // namespace ApiReference
