#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"
#include "platform/script/script_ref.h"

namespace Framework {

/// Hosts several script tables on one scene object and calls them in the order added. Their functions are taken
/// once, so a frame costs no look-up and no allocation. A class has "__cname", "New" and perhaps "super".
class alignas(64) LuaComponentContainer final : public Engine::Component, public Engine::TriggerListener {
public:
    using SceneObject = Engine::SceneObject;
    using ScriptTable = Engine::ScriptTable;

    /// One hosted table. It is emptied when the table is removed.
    struct LuaComponentEntry : Engine::Shared {
        Engine::ScriptMethod updateCall;  ///< updateFunc on compTarget, made ready for every frame.
        ScriptTable compTarget;
        Engine::ScriptFunction updateFunc, awakeFunc, enableFunc, disableFunc, destroyFunc;
        Engine::ScriptFunction triggerEnterFunc, triggerExitFunc;
        std::string compName;
        /// The table has heard "OnEnable" and not "OnDisable" since. It hears the two in turn, however the container's
        /// dispatches nest, stop one another or fail.
        bool enabled = false;

        void Enable() {
            if (!std::exchange(enabled, true)) enableFunc(compTarget);
        }
        void Disable() {
            if (std::exchange(enabled, false)) disableFunc(compTarget);
        }
    };

    /// Gives the hosted instance of the class, making it with `New(container)` if there is none.
    static ScriptTable Add(SceneObject& object, const ScriptTable& tableClass);
    static ScriptTable Get(SceneObject& object, const ScriptTable& tableClass);
    static void Remove(SceneObject& object, const ScriptTable& tableClass);

    /// Hosts an existing table without calling it. Null when the name is taken.
    std::shared_ptr<LuaComponentEntry> AddEntry(const std::string& compName, const ScriptTable& compTarget);
    void RemoveEntry(const std::string& compName);

    /// These also match an instance of a derived class.
    ScriptTable GetLuaComponent(const ScriptTable& tableClass) const;
    std::optional<std::string> GetLuaComponentName(const ScriptTable& tableClass) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using EntryPtr = std::shared_ptr<LuaComponentEntry>;
    using Entries = std::vector<EntryPtr>;

    void RequireHosting() const;
    EntryPtr FindEntry(const ScriptTable& tableClass) const;
    Entries& EditEntries();
    void Drop(const EntryPtr& entry);

    class WalkScope;
    /// Calls `each` with the entries as they stood when the walk began, until it returns false.
    template <class Each>
    void Walk(Each each) const;
    /// `outerWalksIt` tells whether the walks around the one that ends walk the list that it walked.
    void EndWalk(std::span<const EntryPtr> walked, bool outerWalksIt) const;
    /// Apart from EndWalk, so that a walk under which nothing changed ends in a few instructions.
    [[gnu::cold]] void FreeWalkedLists() const;

    /// Calls `call` with each entry.
    template <class Call>
    void Dispatch(Call call);
    void ListUpdates();
    /// Update, for all but a container of one table that no walk holds: apart, so that Update itself is made in a few
    /// instructions, with no frame of its own.
    [[gnu::noinline]] void UpdateEach(Engine::ScriptMethod::Round* round);
    [[gnu::cold]] void UpdateInARound();
    /// Calls the one table's Update, and has the frame send the next ones itself until anything changes.
    void CallTheOne(Engine::ScriptMethod::Round& round);
    /// Whether the frame may send this container's two Updates itself.
    bool CanShortcutTwo() const;
    /// Has the frame send the Updates of `updates_`, one or two, itself.
    [[gnu::cold]] void SetShortcut();
    /// Withdraws the frame's shortcut, before a walk or a change of the entries.
    void WithdrawShortcut() const {
        if (hasShortcut_) DropShortcut();
    }
    [[gnu::cold]] void DropShortcut() const;
    /// The slots of up to two calls, as the shortcut holds them.
    static intptr_t SlotsOf(std::span<const Engine::ScriptMethod::Target> updates);
    /// The shortcut's call `step`: the Update of the table in that slot of the state, in the frame's round.
    static bool SendUpdate(void* host, intptr_t slots, unsigned step);
    static void ResumeUpdate(Engine::Component& component, unsigned step);
    [[gnu::cold]] void CallTheRest(Engine::ScriptMethod::Round& round, std::span<const EntryPtr> entries, size_t next,
                                   unsigned dispatch);

    using Target = Engine::ScriptMethod::Target;
    /// What `updates_` holds: nothing to be read, since a change of the entries, or their calls, one or other.
    enum class Listed : uint8_t { Stale, One, Other };

    // What a frame's Update reads comes first, beside the component's own state, on the two cache lines that the frame
    // loop fetches ahead (the class is aligned to lines): a frame of many containers then waits on no other line of
    // each. The Update of one table reads only the first line. A container of one or two tables keeps their calls
    // inside itself.

    mutable unsigned walks_ = 0;
    Listed updatesListed_ = Listed::Stale;
    mutable bool currentIsWalked_ = false;  ///< An open walk walks `entries_`, which a change must copy first.
    mutable bool hasShortcut_ = false;      ///< The frame sends the Updates from its shortcut.
    std::array<Target, 2> updatesInside_;
    unsigned dispatchCount_ = 0;
    unsigned stirs_ = 0;  ///< Goes up at each change of `entries_` and each dispatch: Update's calls watch it.
    /// What each frame's Update calls, in the order of `entries_` as it stood when they were listed: read while
    /// nothing has changed since, so that a frame touches no entry. It views `updatesInside_` or `updatesOutside_`.
    std::span<const Target> updates_;
    Entries entries_;
    /// A change during a walk is made to a copy, and the walked list waits here until the last walk has ended. So a
    /// walk copies nothing and allocates nothing unless something changes under it.
    mutable std::vector<Entries> walkedLists_;
    std::vector<Target> updatesOutside_;
    /// Of a shortcut of two calls: the second entry, and the count of dispatches, as they stood when it was set.
    EntryPtr secondEntry_;
    unsigned dispatchAtShortcut_ = 0;

public:
    std::vector<std::string> compNames;
    bool isAwakeInvoked = false;
};

}  // namespace Framework
