#pragma once

#include <string>
#include <vector>

#include "api_reference/class_comments.h"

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

struct Parameter {
    const Engine::TypeInfo* type;
    std::string defaultValue;  ///< As Lua would write it; empty when there is none.
};

struct Form {
    std::vector<Parameter> parameters;  ///< Without the instance.
    /// All but the first are out-values.
    std::vector<const Engine::TypeInfo*> results;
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
};

struct Enumerator {
    std::string name;
    int value;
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
};

struct Namespace {
    std::string name;  ///< Empty for the classes outside any namespace.
    std::vector<ApiClass> classes;
};

/// The classes and enumerations of the running client's registry that scripts see, with a table or through objects,
/// sorted by namespace and name, each with its own members sorted by name. A class nested in another belongs to the
/// namespace of the outer one; the classes outside any namespace come last.
std::vector<Namespace> Collect(const ClassComments& comments);

/// How a value of the type is handed to scripts.
Handing HandingOf(const Engine::TypeInfo& type);

enum class TypeStyle {
    Reference,    ///< A class table is "class"; a type that scripts have no class for goes by its own name.
    Annotations,  ///< A class table is "table"; a type that scripts have no class for is "any".
};

/// The name of the type's class as scripts see it, or empty when they see none.
std::string ScriptClassOf(const Engine::TypeInfo& type);

/// The type in the annotations' notation: "number", "Engine.Vector3?", "string[]", "table<string, integer>".
std::string TypeText(const Engine::TypeInfo& type, TypeStyle style);

}  // namespace ApiReference
