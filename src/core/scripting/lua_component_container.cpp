#include "core/scripting/lua_component_container.h"

#include <algorithm>
#include <span>

#include "core/scripting/lua_handler_entry.h"
#include "platform/physics/collider.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/update_lists.h"

namespace Framework {

using namespace Engine;
using Velk::LuaFunctionExtensionMethods::CallAndDispose;

namespace {

std::optional<std::string> ClassNameOf(const ScriptTable& table) {
    return table.Get<std::optional<std::string>>("__cname");
}

/// A "__cname" that is no text names no class: it is only unequal, as in the scripts' own comparison.
bool IsNamed(const ScriptTable& table, const std::string& className) {
    const Value name = table.Get("__cname");
    const auto* text = name.If<std::string>();
    return text && *text == className;
}

bool IsOfClass(ScriptTable table, const std::string& className) {
    constexpr int kMaxClassDepth = 1000;
    for (int depth = 0; table; table = table.FindTable("super")) {
        if (IsNamed(table, className)) return true;
        if (++depth == kMaxClassDepth) throw Error("a hosted component's chain of \"super\" does not end");
    }
    return false;
}

}  // namespace

ScriptTable LuaComponentContainer::Add(SceneObject& object, const ScriptTable& tableClass) {
    auto& container = object.GetOrAddComponent<LuaComponentContainer>();
    if (const ScriptTable existing = container.GetLuaComponent(tableClass)) return existing;
    container.RequireHosting();
    const ScriptFunction constructor = tableClass.FindFunction("New");
    if (!constructor) return {};
    const auto name = tableClass.Get<std::string>("__cname");
    const auto instance = constructor.Call<ScriptTable>(container);
    if (!instance) return {};

    if (const EntryPtr entry = container.AddEntry(name, instance); entry && container.isAwakeInvoked) {
        entry->awakeFunc(instance);
        if (container.IsActiveAndEnabled()) entry->Enable();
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

// Its destruction has dropped, or is dropping, every table: one added now would hear nothing more.
void LuaComponentContainer::RequireHosting() const {
    if (IsDying()) throw Error("'{}' is being destroyed and cannot host a table", Name());
}

auto LuaComponentContainer::AddEntry(const std::string& compName, const ScriptTable& compTarget) -> EntryPtr {
    RequireHosting();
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

    // The entry goes before its last two calls, so that no dispatch that they start reaches the table again.
    const EntryPtr entry = *last;
    const ScriptTable instance = entry->compTarget;
    ScriptFunction disable = std::move(entry->disableFunc), destroy = std::move(entry->destroyFunc);
    const bool enabled = entry->enabled;
    Drop(entry);
    if (enabled && IsActiveAndEnabled()) CallAndDispose(disable, instance);
    CallAndDispose(destroy, instance);
}

ScriptTable LuaComponentContainer::GetLuaComponent(const ScriptTable& tableClass) const {
    const EntryPtr entry = FindEntry(tableClass);
    return entry ? entry->compTarget : ScriptTable();
}

std::optional<std::string> LuaComponentContainer::GetLuaComponentName(const ScriptTable& tableClass) const {
    const EntryPtr entry = FindEntry(tableClass);
    return entry ? std::optional(entry->compName) : std::nullopt;
}

/// Holds a walk open: a change meanwhile is made to a copy of the entries.
class LuaComponentContainer::WalkScope {
public:
    explicit WalkScope(const LuaComponentContainer& container)
        : container_(container),
          outerWalksTheList_(std::exchange(container.currentIsWalked_, true)),
          entries(container.entries_) {
        container.WithdrawShortcut();
        ++container.walks_;
    }
    ~WalkScope() { container_.EndWalk(entries, outerWalksTheList_); }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    const LuaComponentContainer& container_;
    /// Whether the walks around this one walk the list that it begins on.
    const bool outerWalksTheList_;

public:
    /// As they stood when the walk began. A moved list keeps its elements where they are, so this view stays good
    /// when a change sets the list aside.
    const std::span<const EntryPtr> entries;
};

template <class Each>
void LuaComponentContainer::Walk(Each each) const {
    const WalkScope walk(*this);
    for (size_t index = 0; index < walk.entries.size(); ++index) {
        if (!each(walk.entries[index])) return;
    }
}

// A walk that ends on the list that it began on leaves it walked by the outer walks alone, so that a change after a
// walk nested in another, such as a look-up inside an Update, is made in place once the list has been copied. The
// list that a change has replaced is held for its walks until the last of them has ended. A list waits only after a
// change under a walk, which leaves the calls unlisted until the last walk has ended: the check reads no line beyond
// Update's unless something changed.
void LuaComponentContainer::EndWalk(std::span<const EntryPtr> walked, bool outerWalksIt) const {
    if (walked.data() == entries_.data()) currentIsWalked_ = outerWalksIt;
    if (--walks_ > 0) return;
    currentIsWalked_ = false;
    if (updatesListed_ == Listed::Stale && !walkedLists_.empty()) FreeWalkedLists();
}

void LuaComponentContainer::FreeWalkedLists() const {
    walkedLists_.clear();
}

// A dispatch that starts within this one, as when "Update" deactivates the object, ends it: its news is stale.
template <class Call>
void LuaComponentContainer::Dispatch(Call call) {
    const unsigned dispatch = ++dispatchCount_;
    ++stirs_;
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
    Dispatch([](LuaComponentEntry& entry) { entry.Enable(); });
}

// With no walk open there is no dispatch for this one to end, and nothing of a single table is read after its call:
// that call needs no guard.
void LuaComponentContainer::Update() {
    ScriptMethod::Round* round = ScriptMethod::Round::Shared();
    if (round && walks_ == 0 && updatesListed_ == Listed::One) return CallTheOne(*round);
    UpdateEach(round);
}

// A dispatch, as Dispatch makes it, whose calls come from `updates_` alone until an Update stirs the container. After
// a change, the rest come from the entries as they stood. Two calls that nothing stirred are made by the frame from
// then on, until anything changes.
void LuaComponentContainer::UpdateEach(ScriptMethod::Round* round) {
    if (updatesListed_ == Listed::Stale && walks_ == 0) ListUpdates();
    if (!round) return UpdateInARound();
    if (walks_ == 0 && updatesListed_ == Listed::One) return CallTheOne(*round);
    const unsigned dispatch = ++dispatchCount_;
    const unsigned stirred = ++stirs_;
    {
        const WalkScope walk(*this);
        const size_t called = updatesListed_ != Listed::Stale ? round->CallEach(updates_, stirs_) : 0;
        if (called < walk.entries.size() && dispatch == dispatchCount_) {
            return CallTheRest(*round, walk.entries, called, dispatch);
        }
    }
    if (stirs_ == stirred && walks_ == 0 && CanShortcutTwo()) SetShortcut();
}

// The shortcut is set before the call, so that whatever the call changes withdraws it: anything that gives the next
// Update another way than this call, a walk (as OnDisable makes) or a change of the entries, withdraws it first.
void LuaComponentContainer::CallTheOne(ScriptMethod::Round& round) {
    if (!hasShortcut_) SetShortcut();
    round.Call(updatesInside_.front());
}

bool LuaComponentContainer::CanShortcutTwo() const {
    return updatesListed_ == Listed::Other && updates_.size() == 2 && updates_[0].host == updates_[1].host;
}

// The second table's entry is kept as it stands, for the frame that a first Update's change leaves to this
// container: the frame then makes the second call as this one's own walk would.
void LuaComponentContainer::SetShortcut() {
    const UpdateShortcut shortcut{.send = SendUpdate,
                                  .resume = ResumeUpdate,
                                  .subject = updates_[0].host,
                                  .detail = SlotsOf(updates_),
                                  .steps = static_cast<unsigned>(updates_.size())};
    hasShortcut_ = Local<UpdateLists>().SetUpdateShortcut(*this, shortcut);
    if (shortcut.steps == 1) return;
    secondEntry_ = entries_[1];
    dispatchAtShortcut_ = dispatchCount_;
}

void LuaComponentContainer::DropShortcut() const {
    hasShortcut_ = false;
    if (auto* lists = FindLocal<UpdateLists>()) lists->SetUpdateShortcut(*this, {});
}

intptr_t LuaComponentContainer::SlotsOf(std::span<const Target> updates) {
    static_assert(sizeof(intptr_t) >= 2 * sizeof(uint32_t), "two slots fit in the shortcut's detail");
    const auto slot = [&](size_t index) {
        return index < updates.size() ? static_cast<uintptr_t>(static_cast<uint32_t>(updates[index].slot)) : 0;
    };
    return static_cast<intptr_t>(slot(0) | slot(1) << 32);
}

bool LuaComponentContainer::SendUpdate(void* host, intptr_t slots, unsigned step) {
    ScriptMethod::Round* round = ScriptMethod::Round::Shared();
    if (!round) return false;
    const auto slot = static_cast<uint32_t>(static_cast<uintptr_t>(slots) >> (step == 0 ? 0 : 32));
    round->Call({static_cast<Engine::Detail::LuaHost*>(host), static_cast<int>(slot)});
    return true;
}

// The second call, after the first withdrew the shortcut: as this container's own walk makes it after a change, from
// the entry as it stood, unless the change began a dispatch, which ends this one.
void LuaComponentContainer::ResumeUpdate(Component& component, unsigned /*step*/) {
    auto& container = static_cast<LuaComponentContainer&>(component);
    ScriptMethod::Round* round = ScriptMethod::Round::Shared();
    if (!round || container.dispatchCount_ != container.dispatchAtShortcut_ || !container.secondEntry_) return;
    round->Call(container.secondEntry_->updateCall.GetTarget());
}

void LuaComponentContainer::UpdateInARound() {
    const ScriptMethod::SharedRound round;
    Update();
}

void LuaComponentContainer::CallTheRest(ScriptMethod::Round& round, std::span<const EntryPtr> entries, size_t next,
                                        unsigned dispatch) {
    for (; next < entries.size() && dispatch == dispatchCount_; ++next)
        round.Call(entries[next]->updateCall.GetTarget());
}

void LuaComponentContainer::ListUpdates() {
    const bool inside = entries_.size() <= updatesInside_.size();
    if (!inside) updatesOutside_.resize(entries_.size());
    const std::span<Target> updates(inside ? updatesInside_.data() : updatesOutside_.data(), entries_.size());
    std::ranges::transform(entries_, updates.begin(),
                           [](const EntryPtr& entry) { return entry->updateCall.GetTarget(); });
    updates_ = updates;
    updatesListed_ = updates.size() == 1 ? Listed::One : Listed::Other;
}

void LuaComponentContainer::OnTriggerEnter(Collider& other) {
    Dispatch([&](const LuaComponentEntry& entry) { entry.triggerEnterFunc(entry.compTarget, other); });
}

void LuaComponentContainer::OnTriggerExit(Collider& other) {
    Dispatch([&](const LuaComponentEntry& entry) { entry.triggerExitFunc(entry.compTarget, other); });
}

void LuaComponentContainer::OnDisable() {
    Dispatch([](LuaComponentEntry& entry) { entry.Disable(); });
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
    WithdrawShortcut();
    updatesListed_ = Listed::Stale;
    ++stirs_;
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
