#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene/component.h"

namespace Engine {

/// What the frame sends in place of a component's Update while the component holds it: the same call, made from what
/// the shortcut holds, so that a frame reads no line of the component, nor of its handle's slot. A component sets it
/// only while it is running, and withdraws it before anything that the shortcut stands for changes.
struct UpdateShortcut {
    /// Gives false, having done nothing, where the component's own Update is to be sent instead.
    bool (*send)(void* subject, intptr_t detail) = nullptr;
    void* subject = nullptr;
    intptr_t detail = 0;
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
    uint64_t sweptAtCount_ = 0;
};

}  // namespace Engine
