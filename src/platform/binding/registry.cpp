/*
 * Stores what the class declarations say and answers lookups by name, native type or nearest base.
 * A Declaration appends members to one ClassInfo and remembers the latest method or property, so
 * that a mark applies to what was declared just before it. The Registry owns the ClassInfo entries
 * in a deque, where appending leaves their addresses unchanged; the maps of Index, the base
 * pointers and the builders rely on that.
 */
#include "platform/binding/registry.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

namespace {

// A new entry starts out static, for AddMethod to narrow. The reference points into the vector and
// lasts only until another name is added.
MethodInfo& MethodNamed(std::vector<MethodInfo>& methods, std::string_view name, const ClassInfo& owner) {
    const auto found = std::ranges::find(methods, name, &MethodInfo::name);
    return found != methods.end() ? *found : methods.emplace_back(MethodInfo{std::string(name), &owner, true});
}

}  // namespace

void Detail::Declaration::AddMethod(std::string_view name, bool isStatic, Overload overload,
                                    std::vector<Value> defaults) {
    overload.defaults = std::move(defaults);
    MethodInfo& method = MethodNamed(info_.methods, name, info_);
    // One form that needs an instance makes the whole name non-static: true & true & false gives
    // false.
    method.isStatic &= isStatic;
    const auto takesFewer = [&](const Overload& before) {
        return before.parameters.size() < overload.parameters.size();
    };
    // Runs before the push, so that the form is compared with earlier ones only. One of 2
    // parameters after one of 1 keeps its short cut; a second form of 2 loses it but is still
    // added.
    if (!std::ranges::all_of(method.overloads, takesFewer)) overload.direct = nullptr;
    method.overloads.push_back(std::move(overload));
    lastMethod_ = &method;
    lastProperty_ = nullptr;
}

void Detail::Declaration::MarkCallsNoScripts() {
    if (!lastMethod_) throw Error("{}: CallsNoScripts must follow a method", info_.name);
    // The mark serves the short cut of a form, which is all that compiled code calls.
    if (!lastMethod_->overloads.back().direct) {
        throw Error(
            "{}.{}: CallsNoScripts marks a form that is called by its short cut: one of numbers, flags, "
            "strings and objects, after forms that take fewer parameters",
            info_.name, lastMethod_->name);
    }
    lastMethod_->overloads.back().callsNoScripts = true;
}

void Detail::Declaration::MarkSetterCallsNoScriptsWhile(bool (*quiet)(const Value& self)) {
    if (!lastProperty_ || !lastProperty_->setter) {
        throw Error("{}: SetterCallsNoScriptsWhile must follow a property that can be set", info_.name);
    }
    if (!lastProperty_->setter.direct) {
        throw Error("{}.{}: SetterCallsNoScriptsWhile marks a setter that takes a number, flag, string or object",
                    info_.name, lastProperty_->name);
    }
    lastProperty_->setter.callsNoScripts = true;
    lastProperty_->setter.callsNoScriptsWhile = quiet;
}

void Detail::Declaration::AddMessage(std::string_view name, Overload overload) {
    lastMethod_ = nullptr;
    lastProperty_ = nullptr;
    MethodInfo& message = MethodNamed(info_.messages, name, info_);
    message.isStatic = false;
    message.overloads.push_back(std::move(overload));
}

void Detail::Declaration::AddProperty(std::string_view name, Access access, bool isStatic, Overload getter,
                                      Overload setter) {
    lastMethod_ = nullptr;
    // A repeated name is not refused: LiveField and Event may add one twice, for content and for
    // scripts.
    info_.properties.push_back({std::string(name), &info_, access, isStatic, std::move(getter), std::move(setter)});
    lastProperty_ = isStatic ? nullptr : &info_.properties.back();
}

struct Registry::Index {
    std::unordered_set<void (*)(Registry&)> included;
    std::unordered_map<std::string_view, const ClassInfo*> byName;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
    /// Keyed by address, which is quicker to hash than the type's name.
    std::unordered_map<const std::type_info*, const ClassInfo*> nearest;
};

Registry::Registry() : index_(std::make_unique<Index>()) {}
Registry::~Registry() = default;

void Registry::Include(void (*declare)(Registry&)) {
    // Recorded before the call, so that a `declare` that includes itself again, even through
    // another, does not recurse.
    if (index_->included.insert(declare).second) declare(*this);
}

ClassInfo& Registry::Add(std::string_view name, const TypeInfo* type, const ClassInfo* base, Access access) {
    // Both checks precede any change, so a refused declaration leaves the registry as it was.
    if (Find(name) || (type && Find(*type->native))) throw Error("{} is declared twice", name);
    ClassInfo& info = classes_.emplace_back(ClassInfo{std::string(name), type, base, access});
    // The key must view the stored name, as the caller's may not outlive the call.
    index_->byName[info.name] = &info;
    if (type) index_->byType[*type->native] = &info;
    // The new class may be a nearer base than one remembered earlier.
    index_->nearest.clear();
    return info;
}

const ClassInfo* Registry::Find(std::string_view name) const {
    const auto found = index_->byName.find(name);
    return found == index_->byName.end() ? nullptr : found->second;
}

const ClassInfo* Registry::Find(const std::type_info& type) const {
    const auto found = index_->byType.find(type);
    return found == index_->byType.end() ? nullptr : found->second;
}

const ClassInfo& Registry::Require(const std::type_info& type) const {
    const ClassInfo* info = Find(type);
    if (!info) throw Error("{} is not declared", TypeName(type));
    return *info;
}

const ClassInfo* Registry::FindNearest(const std::type_info& type, const Value& instance) const {
    // Adds a null entry for a type not seen before. If nothing matches it stays null, and the next
    // call searches again.
    const ClassInfo*& nearest = index_->nearest[&type];
    if (nearest || (nearest = Find(type))) return nearest;
    // Bases are declared before what derives from them, so the last match is the nearest.
    for (const ClassInfo& info : classes_) {
        // There is no early exit: for an undeclared type derived from B, itself derived from A, A
        // matches first and B then replaces it.
        if (info.type && info.type->isInstance && info.type->isInstance(instance)) nearest = &info;
    }
    return nearest;
}

}  // namespace Engine
