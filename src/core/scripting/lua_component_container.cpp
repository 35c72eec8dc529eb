#include "core/scripting/lua_component_container.h"

#include <algorithm>
#include <span>
#include <type_traits>

#include "core/scripting/lua_handler_entry.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace Framework {

using namespace Engine;
using Velk::LuaFunctionExtensionMethods::CallAndDispose;

namespace {

std::optional<std::string> ClassNameOf(const ScriptTable& table) {
    return table.Get<std::optional<std::string>>("__cname");
}

bool IsOfClass(ScriptTable table, const std::string& className) {
    constexpr int kMaxClassDepth = 1000;
    for (int depth = 0; table; table = table.FindTable("super")) {
        if (ClassNameOf(table) == className) return true;
        if (++depth == kMaxClassDepth) throw Error("a hosted component's chain of \"super\" does not end");
    }
    return false;
}

}  // namespace

ScriptTable LuaComponentContainer::Add(SceneObject& object, const ScriptTable& tableClass) {
    auto& container = object.GetOrAddComponent<LuaComponentContainer>();
    if (const ScriptTable existing = container.GetLuaComponent(tableClass)) return existing;
    const ScriptFunction constructor = tableClass.FindFunction("New");
    if (!constructor) return {};
    const auto name = tableClass.Get<std::string>("__cname");
    const auto instance = constructor.Call<ScriptTable>(container);
    if (!instance) return {};

    if (const EntryPtr entry = container.AddEntry(name, instance); entry && container.isAwakeInvoked) {
        entry->awakeFunc(instance);
        if (container.IsActiveAndEnabled()) entry->enableFunc(instance);
    }
    return instance;
}

ScriptTable LuaComponentContainer::Get(SceneObject& object, const ScriptTable& tableClass) {
    const auto* container = object.GetComponent<LuaComponentContainer>();
    return container ? container->GetLuaComponent(tableClass) : ScriptTable();
}

void LuaComponentContainer::Remove(SceneObject& object, const ScriptTable& tableClass) {
    auto* container = object.GetComponent<LuaComponentContainer>();
    const auto name = container ? container->GetLuaComponentName(tableClass) : std::nullopt;
    if (name && !name->empty()) container->RemoveEntry(*name);
}

auto LuaComponentContainer::AddEntry(const std::string& compName, const ScriptTable& compTarget) -> EntryPtr {
    if (std::ranges::count(compNames, compName) > 0) return nullptr;
    const auto entry = std::make_shared<LuaComponentEntry>();
    entry->compName = compName;
    entry->compTarget = compTarget;
    entry->awakeFunc = compTarget.FindFunction("Awake");
    entry->enableFunc = compTarget.FindFunction("OnEnable");
    entry->updateFunc = compTarget.FindFunction("Update");
    entry->disableFunc = compTarget.FindFunction("OnDisable");
    entry->destroyFunc = compTarget.FindFunction("OnDestroy");
    entry->triggerEnterFunc = compTarget.FindFunction("OnTriggerEnter");
    entry->triggerExitFunc = compTarget.FindFunction("OnTriggerExit");
    entry->updateCall = ScriptMethod(entry->updateFunc, compTarget);
    compNames.push_back(compName);
    EditEntries().push_back(entry);
    return entry;
}

void LuaComponentContainer::RemoveEntry(const std::string& compName) {
    const auto name = std::ranges::find(compNames, compName);
    if (name == compNames.end()) return;
    compNames.erase(name);
    const auto last = std::find_if(entries_.rbegin(), entries_.rend(),
                                   [&](const EntryPtr& entry) { return entry->compName == compName; });
    if (last == entries_.rend()) return;

    const EntryPtr entry = *last;
    const ScriptTable instance = entry->compTarget;
    try {
        if (IsActiveAndEnabled()) CallAndDispose(entry->disableFunc, instance);
        CallAndDispose(entry->destroyFunc, instance);
    } catch (const std::exception&) {
        // With its name gone, the entry could never be removed again.
        Drop(entry);
        throw;
    }
    Drop(entry);
}

ScriptTable LuaComponentContainer::GetLuaComponent(const ScriptTable& tableClass) const {
    const EntryPtr entry = FindEntry(tableClass);
    return entry ? entry->compTarget : ScriptTable();
}

std::optional<std::string> LuaComponentContainer::GetLuaComponentName(const ScriptTable& tableClass) const {
    const EntryPtr entry = FindEntry(tableClass);
    return entry ? std::optional(entry->compName) : std::nullopt;
}

template <class Each>
void LuaComponentContainer::Walk(Each each) const {
    // A moved list keeps its elements where they are, so this view stays good when a change sets the list aside.
    const std::span<const EntryPtr> entries = entries_;
    ++walks_;
    currentIsWalked_ = true;
    struct End {
        const LuaComponentContainer& container;
        ~End() { container.EndWalk(); }
    } const end{*this};
    for (size_t index = 0; index < entries.size(); ++index) {
        if constexpr (std::is_invocable_v<Each&, const EntryPtr&, size_t>) {
            if (!each(entries[index], index)) return;
        } else {
            if (!each(entries[index])) return;
        }
    }
}

void LuaComponentContainer::EndWalk() const {
    if (--walks_ > 0) return;
    currentIsWalked_ = false;
    if (!walkedLists_.empty()) FreeWalkedLists();
}

void LuaComponentContainer::FreeWalkedLists() const {
    walkedLists_.clear();
}

// A dispatch that starts within this one, as when "Update" deactivates the object, ends it: its news is stale.
template <class Call>
void LuaComponentContainer::Dispatch(Call call) {
    const unsigned dispatch = ++dispatchCount_;
    Walk([&](const EntryPtr& entry) {
        call(*entry);
        return dispatch == dispatchCount_;
    });
}

void LuaComponentContainer::Awake() {
    isAwakeInvoked = true;
    Walk([](const EntryPtr& entry) {
        entry->awakeFunc(entry->compTarget);
        return true;
    });
}

void LuaComponentContainer::OnEnable() {
    Dispatch([](const LuaComponentEntry& entry) { entry.enableFunc(entry.compTarget); });
}

// A dispatch, as Dispatch makes it, whose calls come from `updates_` alone for as long as the entries stand as they
// were when it was made.
void LuaComponentContainer::Update() {
    if (updatesAt_ != changes_ && walks_ == 0) ListUpdates();
    ScriptMethod::Round own;
    ScriptMethod::Round& round = ScriptMethod::Round::Shared() ? *ScriptMethod::Round::Shared() : own;
    const unsigned dispatch = ++dispatchCount_;
    Walk([&](const EntryPtr& entry, size_t index) {
        round.Call(updatesAt_ == changes_ ? updates_[index] : entry->updateCall.GetTarget());
        return dispatch == dispatchCount_;
    });
}

void LuaComponentContainer::ListUpdates() {
    updates_.clear();
    for (const EntryPtr& entry : entries_) updates_.push_back(entry->updateCall.GetTarget());
    updatesAt_ = changes_;
}

void LuaComponentContainer::OnTriggerEnter(Collider& other) {
    Dispatch([&](const LuaComponentEntry& entry) { entry.triggerEnterFunc(entry.compTarget, other); });
}

void LuaComponentContainer::OnTriggerExit(Collider& other) {
    Dispatch([&](const LuaComponentEntry& entry) { entry.triggerExitFunc(entry.compTarget, other); });
}

void LuaComponentContainer::OnDisable() {
    Dispatch([](const LuaComponentEntry& entry) { entry.disableFunc(entry.compTarget); });
}

void LuaComponentContainer::OnDestroy() {
    Walk([this](const EntryPtr& entry) {
        CallAndDispose(entry->destroyFunc, entry->compTarget);
        Drop(entry);
        return true;
    });
    compNames.clear();
}

auto LuaComponentContainer::FindEntry(const ScriptTable& tableClass) const -> EntryPtr {
    const auto className = ClassNameOf(tableClass);
    EntryPtr found;
    if (className) {
        Walk([&](const EntryPtr& entry) {
            if (IsOfClass(entry->compTarget, *className)) found = entry;
            return !found;
        });
    }
    return found;
}

auto LuaComponentContainer::EditEntries() -> Entries& {
    ++changes_;
    if (std::exchange(currentIsWalked_, false)) {
        walkedLists_.push_back(std::move(entries_));
        entries_ = walkedLists_.back();
    }
    return entries_;
}

void LuaComponentContainer::Drop(const EntryPtr& entry) {
    *entry = LuaComponentEntry();
    std::erase(EditEntries(), entry);
}

}  // namespace Framework
