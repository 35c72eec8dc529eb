#pragma once

#include <deque>

#include "platform/binding/overload.h"
#include "platform/binding/view.h"
#include "platform/runtime/local.h"
#include "platform/scene/component.h"

namespace Engine {

/// Values for a function's last parameters: `.Method("Play", &Clip::Play, Defaults(1.0f, false))`.
template <class... Values>
std::vector<Value> Defaults(const Values&... values) {
    return {ToValue(values)...};
}

namespace Detail {

/// The part of a declaration that does not depend on the class's type.
class Declaration {
protected:
    explicit Declaration(ClassInfo& info) : info_(info) {}

    void AddMethod(std::string_view name, bool isStatic, Overload overload, std::vector<Value> defaults);
    void AddMessage(std::string_view name, Overload overload);
    void AddProperty(std::string_view name, Access access, bool isStatic, Overload getter, Overload setter = {});
    void MarkCallsNoScripts();
    void MarkSetterCallsNoScriptsWhile(bool (*quiet)(const Value& self));

private:
    ClassInfo& info_;
    MethodInfo* lastMethod_ = nullptr;
    PropertyInfo* lastProperty_ = nullptr;
};

}  // namespace Detail

/// Declares the members of T. A function is a member function, a plain function or a lambda; the last two take the
/// instance as their first parameter, where there is one. A name declared again gets another overload. A std::tuple
/// or std::pair that is returned becomes several results. convert.h lists the types that can be used.
template <class T>
class ClassBuilder : Detail::Declaration {
public:
    explicit ClassBuilder(ClassInfo& info) : Declaration(info) {}

    /// "__add", "__sub", "__mul", "__div", "__unm", "__eq", "__len" and "__tostring" declare operators.
    template <class Function>
    ClassBuilder& Method(std::string_view name, Function function, std::vector<Value> defaults = {}) {
        AddMethod(name, false, Bind(function), std::move(defaults));
        return *this;
    }

    /// One named "New" also answers a call of the class table: `Engine.Vector3(0, 1, 0)`.
    template <class Function>
    ClassBuilder& Static(std::string_view name, Function function, std::vector<Value> defaults = {}) {
        AddMethod(name, true, Bind(function), std::move(defaults));
        return *this;
    }

    /// "New", from the constructor with these parameters.
    template <class... Parameters>
    ClassBuilder& Constructor(std::vector<Value> defaults = {}) {
        const auto construct = [](Parameters... arguments) -> decltype(auto) {
            if constexpr (Detail::ObjectType<T>) {
                return Create<T>(std::forward<Parameters>(arguments)...);
            } else if constexpr (Detail::SharedType<T>) {
                return std::make_shared<T>(std::forward<Parameters>(arguments)...);
            } else {
                return T{std::forward<Parameters>(arguments)...};
            }
        };
        return Static("New", construct, std::move(defaults));
    }

    /// Declares that the form just declared by Method or Static never calls the scripts, nor drops a reference of
    /// theirs: it only computes, or reads and writes plain native state. Compiled script code then calls it without
    /// leaving its trace, which is many times quicker. Should it reach the scripts after all, it raises.
    ClassBuilder& CallsNoScripts() {
        MarkCallsNoScripts();
        return *this;
    }

    /// Declares that the setter of the property just declared calls no scripts, nor drops a reference of theirs, while
    /// `kQuiet` holds of the instance, as CallsNoScripts does for a method: `kQuiet` is a const member function of T
    /// that tells whether any listener could hear of the change.
    template <auto kQuiet>
    ClassBuilder& SetterCallsNoScriptsWhile() {
        MarkSetterCallsNoScriptsWhile([](const Value& self) {
            const T* instance = Detail::InstanceIn<T>(self);
            return instance && (instance->*kQuiet)();
        });
        return *this;
    }

    /// What SendMessage(name) reaches; it takes one argument or none.
    template <class Function>
    ClassBuilder& Message(std::string_view name, Function function) {
        AddMessage(name, Bind(function));
        return *this;
    }

    template <class Member, class Owner>
    ClassBuilder& Field(std::string_view name, Member Owner::*field, Access access) {
        AddProperty(name, access, false, Reader(field),
                    Bind([field](T& self, Member value) { self.*field = std::move(value); }));
        return *this;
    }

    template <class Getter, class Setter>
    ClassBuilder& Property(std::string_view name, Getter getter, Setter setter, Access access) {
        AddProperty(name, access, false, Bind(getter), Bind(setter));
        return *this;
    }

    /// A field or a getter that scripts can only read.
    template <class Getter>
    ClassBuilder& ReadOnly(std::string_view name, Getter getter) {
        if constexpr (std::is_member_object_pointer_v<Getter>) {
            AddProperty(name, kScripts, false, Reader(getter));
            return *this;
        } else {
            AddProperty(name, kScripts, false, Bind(getter));
            return *this;
        }
    }

    template <class Getter>
    ClassBuilder& StaticProperty(std::string_view name, Getter getter) {
        AddProperty(name, kScripts, true, Bind(getter));
        return *this;
    }

    template <class Getter, class Setter>
    ClassBuilder& StaticProperty(std::string_view name, Getter getter, Setter setter) {
        AddProperty(name, kScripts, true, Bind(getter), Bind(setter));
        return *this;
    }

    /// A variable of the class that scripts read and write. It is kept as a field of Local<Statics>().
    template <class Member, class Statics>
    ClassBuilder& StaticField(std::string_view name, Member Statics::*field) {
        return StaticProperty(
            name, [field]() -> const Member& { return Local<Statics>().*field; },
            [field](Member value) { Local<Statics>().*field = std::move(value); });
    }

    template <class Type>
    ClassBuilder& Constant(std::string_view name, Type constant) {
        using Kept = std::conditional_t<std::is_same_v<Type, const char*>, std::string, Type>;
        Overload getter = Bind([](const Kept& value) { return value; });
        getter.defaults = Defaults(constant);
        AddProperty(name, kScripts, true, std::move(getter));
        return *this;
    }

    /// A vector or map that scripts get as a live view, and may also replace as a whole.
    template <class Container, class Owner>
    ClassBuilder& LiveField(std::string_view name, Container Owner::*field, Access access) {
        if (access & kContent) Field(name, field, kContent);
        return Property(
            name, [field](T& self) { return ViewOf(self, self.*field); },
            [field](T& self, Container value) { self.*field = std::move(value); }, kScripts);
    }

    /// Scripts index the object itself by number as the live view of `field`: `object[1]` is its first element.
    template <class Container, class Owner>
    ClassBuilder& IndexedBy(Container Owner::*field) {
        AddProperty(kIndexer, kScripts, false, Bind([field](T& self) { return ViewOf(self, self.*field); }));
        return *this;
    }

    /// Scripts add, remove and assign listeners (see EventView); content wires them (see WiredListener).
    template <class Owner, class... Args>
    ClassBuilder& Event(std::string_view name, CallbackList<Args...> Owner::*list, Access access = kScripts) {
        if (access & kContent) {
            Property(
                name, [list](T& self) { return (self.*list).Wired(); },
                [list](T& self, std::vector<WiredListener> wired) { (self.*list).SetWired(std::move(wired)); },
                kContent);
        }
        if (!(access & kScripts)) return *this;
        return Property(
            name, [list](T& self) { return EventViewOf(self, self.*list); },
            [list](T& self, const Value& value) { EventViewOf(self, self.*list)->Assign(value); }, kScripts);
    }

    /// Runs `declare(*this)`: for members that several classes share.
    template <class Declare>
    ClassBuilder& With(Declare declare) {
        declare(*this);
        return *this;
    }

private:
    template <class Function>
    static Overload Bind(Function function) {
        return Detail::MakeOverload<T>(function);
    }

    /// Reading a field calls no scripts.
    template <class Member, class Owner>
    static Overload Reader(Member Owner::*field) {
        Overload getter = Bind([field](T& self) -> const Member& { return self.*field; });
        getter.callsNoScripts = true;
        return getter;
    }
};

struct NoInstance {};

/// Every declared class of the client. It serves the scripts, the loading of scenes and templates, cloning and named
/// messages. It is filled once, before any of those, by explicit calls from the layers' bindings.cpp.
class Registry {
public:
    /// The running client's.
    static Registry& Get() { return Local<Registry>(); }

    Registry();
    ~Registry();

    /// Calls `declare` unless it has been called already.
    void Include(void (*declare)(Registry&));

    /// Declares an Object, a Shared or a record. Base is its nearest declared base, which must come first.
    /// With `kContent`, scripts have no table for the class.
    template <class T, class Base = void>
    ClassBuilder<T> Class(std::string_view name, Access access = kScriptsAndContent) {
        static_assert(std::is_void_v<Base> || (Detail::ReferenceType<T> && std::is_base_of_v<Base, T>));
        ClassInfo& info = Add(name, &kTypeOf<T>, std::is_void_v<Base> ? nullptr : &Require(typeid(Base)), access);
        if constexpr (std::is_default_constructible_v<T>) {
            if constexpr (std::derived_from<T, Component>) {
                info.component = &kComponentType<T>;
            } else if constexpr (Detail::SharedType<T>) {
                info.create = [] { return ToValue(std::make_shared<T>()); };
            } else if constexpr (Detail::ObjectType<T>) {
                info.create = [] { return ToValue(Create<T>()); };
            } else {
                info.create = [] { return ToValue(T{}); };
            }
        }
        return ClassBuilder<T>(info);
    }

    /// Declares a class that has only static members.
    ClassBuilder<NoInstance> StaticClass(std::string_view name) {
        return ClassBuilder<NoInstance>(Add(name, nullptr, nullptr, kScripts));
    }

    /// Adds members to a class of a lower layer.
    template <class T>
    ClassBuilder<T> Extend() {
        return ClassBuilder<T>(const_cast<ClassInfo&>(Require(typeid(T))));
    }

    /// Scripts see the constants as numbers; content may write their names.
    template <class E>
    void Enum(std::string_view name, std::initializer_list<std::pair<const char*, E>> constants,
              Access access = kScriptsAndContent) {
        ClassInfo& info = Add(name, &kTypeOf<E>, nullptr, access);
        for (const auto& [constant, value] : constants)
            info.enumerators.emplace_back(constant, static_cast<int>(value));
    }

    const std::deque<ClassInfo>& Classes() const { return classes_; }
    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(const std::type_info& type) const;
    /// Raises when the type is not declared.
    const ClassInfo& Require(const std::type_info& type) const;
    /// The class of a value whose type is `type`: its own, or else, for an Object or a Shared, its nearest declared
    /// base. Remembered by the type's address, which is quicker to look up than its name.
    const ClassInfo* FindNearest(const std::type_info& type, const Value& instance) const;

private:
    struct Index;

    ClassInfo& Add(std::string_view name, const TypeInfo* type, const ClassInfo* base, Access access);

    std::deque<ClassInfo> classes_;
    std::unique_ptr<Index> index_;
};

}  // namespace Engine
