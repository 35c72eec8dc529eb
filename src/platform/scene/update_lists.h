#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene/component.h"

namespace Engine {

/// What the frame sends in place of a component's Update while the component holds it: the same calls, made from what
/// the shortcut holds, so that a frame reads no line of the component, nor of its handle's slot. A component sets it
/// only while it is running, and withdraws it before anything that the shortcut stands for changes. Each call after
/// the first is made from the shortcut only while the component still holds the same one; once a call has withdrawn
/// it, the rest go the component's own way.
struct UpdateShortcut {
    /// Makes call `step`, from 0 to `steps - 1`. Gives false, having done nothing, where the component's own Update is
    /// to be sent instead; only the first call is asked so.
    bool (*send)(void* subject, intptr_t detail, unsigned step) = nullptr;
    /// Makes the calls from `step` on as the component's own Update would, after one before them withdrew the shortcut.
    /// Needed only where there are several steps.
    void (*resume)(Component& component, unsigned step) = nullptr;
    void* subject = nullptr;
    intptr_t detail = 0;
    unsigned steps = 1;
    /// Stamped when the shortcut is set, so that one withdrawn and set again during a call is told apart from it.
    unsigned serial = 0;
};

/// Sends the per-frame notices, each to the components whose class overrides it, in the order in which they started.
class UpdateLists {
public:
    /// Called whenever a component is enabled.
    void Enlist(Component& component);

    void Start();
    void FixedUpdate() { Send<&ComponentType::fixedUpdate>(fixedUpdate_); }
    void Update() { Send<&ComponentType::update>(update_, updateShortcuts_); }
    void LateUpdate() { Send<&ComponentType::lateUpdate>(lateUpdate_); }
    void Gui() { Send<&ComponentType::gui>(gui_); }

    /// Sends `shortcut` in place of the component's Update from now on; an empty one withdraws it. Gives false, having
    /// done nothing, for a component that is not among those updated, as before its first frame.
    bool SetUpdateShortcut(const Component& component, UpdateShortcut shortcut);

    /// Drops the handles of destroyed components. `retiredCount` is the object store's: while it stands still, no
    /// handle can have been cut.
    void ForgetDestroyed(uint64_t retiredCount);

private:
    using List = std::vector<Handle<Component>>;

    /// A template on the notice, so that each is a plain call through the component's type.
    template <Notice ComponentType::*notice>
    static void Send(const List& list, std::span<const UpdateShortcut> shortcuts = {});
    void ForgetDestroyedUpdates();

    List starting_, fixedUpdate_, update_, lateUpdate_, gui_;
    /// Beside `update_`, one for each of its handles.
    std::vector<UpdateShortcut> updateShortcuts_;
    unsigned shortcutsSet_ = 0;
    uint64_t sweptAtCount_ = 0;
};

}  // namespace Engine
