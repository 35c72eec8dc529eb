#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/binding/direct.h"
#include "platform/binding/type_info.h"
#include "platform/binding/value.h"

namespace Engine {

/// Who may use a member. Clones copy what content may set.
enum Access { kScripts = 1, kContent = 2, kScriptsAndContent = 3 };

/// Receives what a bound function returns.
class Results {
public:
    virtual void Add(const Value& result) = 0;

protected:
    ~Results() = default;
};

/// One form of a bound function. For an instance member, the first parameter is the instance.
struct Overload {
    static constexpr size_t kMaxParameters = 16;
    using Arguments = std::span<const Value* const>;

    std::span<const TypeInfo* const> parameters;
    /// What it returns: none, one, or several of which all but the first are out-values. For the reference only.
    std::span<const TypeInfo* const> results;
    void (*thunk)(const void* callable, const Value* const* arguments, Results& results) = nullptr;
    alignas(void*) std::byte callable[2 * sizeof(void*)] = {};
    std::vector<Value> defaults;  ///< For the last parameters, used in place of nil.

    /// Null for the forms that have none.
    const DirectForm* direct = nullptr;
    /// Declared never to call the scripts nor to drop anything of theirs, so that compiled script code may call it
    /// without leaving its trace.
    bool callsNoScripts = false;
    /// Where set, a form that calls no scripts does so only while this holds of the instance that it is called on, its
    /// first argument; at other times it is called as any other form.
    bool (*callsNoScriptsWhile)(const Value& self) = nullptr;

    bool Fits(Arguments arguments) const;
    /// The arguments must fit.
    void Invoke(Arguments arguments, Results& results) const;
    /// Raises unless the arguments fit; gives the first result.
    Value Call(std::initializer_list<const Value*> arguments) const;
    /// What is wrong with arguments that do not fit. The first `hidden` are not counted: the instance.
    /// `selfClass`, where given, is what a wrong self is told to be: the class that the script went through.
    std::string Mismatch(Arguments arguments, size_t hidden, std::string_view selfClass = {}) const;

    const Value& ArgumentAt(Arguments arguments, size_t index) const;
    /// Whether a call on `self`, null for a static form, is to call no scripts.
    bool CallsNoScriptsOn(const Value* self) const {
        return callsNoScripts && (!callsNoScriptsWhile || (self && callsNoScriptsWhile(*self)));
    }
    explicit operator bool() const { return thunk != nullptr; }
};

struct MethodInfo {
    std::string name;
    const ClassInfo* owner;
    bool isStatic;
    /// Tried in the order declared. A form keeps its short cut only while every form before it takes fewer
    /// parameters, so that none of those could be the one that Resolve picks for arguments that fit it exactly.
    std::vector<Overload> overloads;

    /// The first form that the arguments fit; raises an error that says what was expected when there is none.
    const Overload& Resolve(Overload::Arguments arguments, std::string_view selfClass = {}) const;
    /// Calls this as a named message: the argument is dropped if no form takes one.
    void Receive(const Value& self, const Value& argument) const;
};

/// The property that hands out the view which a number key on the object itself indexes: `object[1]`.
inline constexpr std::string_view kIndexer = "[]";

struct PropertyInfo {
    std::string name;
    const ClassInfo* owner;
    Access access;
    bool isStatic;
    Overload getter;
    Overload setter;  ///< Empty when the property is read-only.

    const TypeInfo& Type() const { return *setter.parameters.back(); }
};

/// The one declaration of a class or an enumeration. The look-ups also search the base classes.
struct ClassInfo {
    std::string name;                ///< With its namespace: "Engine.Transform".
    const TypeInfo* type = nullptr;  ///< Null for a class of static members only.
    const ClassInfo* base = nullptr;
    Access access = kScriptsAndContent;

    std::vector<MethodInfo> methods, messages;
    std::vector<PropertyInfo> properties;
    std::vector<std::pair<std::string, int>> enumerators;

    /// Makes a default record or Shared, for content to fill in; null when there is no such thing.
    Value (*create)() = nullptr;
    /// How to add this component; null for other classes and abstract ones.
    const struct ComponentType* component = nullptr;

    const MethodInfo* FindMethod(std::string_view member) const;
    const MethodInfo* FindMessage(std::string_view message) const;
    const PropertyInfo* FindProperty(std::string_view member, Access user) const;
    /// The base's first, each class's in the order declared.
    std::vector<const PropertyInfo*> ContentProperties() const;

    /// Whether a clone must copy an instance field by field, rather than share it or take it as it is.
    bool NeedsDeepCopy() const;
    bool DerivesFrom(const ClassInfo& other) const;
    bool IsInstance(Object& object) const;
};

}  // namespace Engine
