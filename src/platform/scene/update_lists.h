#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace Engine {

/// Sends the per-frame notices, each to the components whose class overrides it, in the order in which they started.
class UpdateLists {
public:
    /// Called whenever a component is enabled.
    void Enlist(Component& component);

    void Start();
    void FixedUpdate() { Send(fixedUpdate_, &Component::FixedUpdate); }
    void Update() { Send(update_, &Component::Update); }
    void LateUpdate() { Send(lateUpdate_, &Component::LateUpdate); }
    void Gui() { Send(gui_, &Component::OnGUI); }

    /// Drops the handles of destroyed components. `retiredCount` is the object store's: while it stands still, no
    /// handle can have been cut.
    void ForgetDestroyed(uint64_t retiredCount);

private:
    using List = std::vector<Handle<Component>>;

    static void Send(const List& list, void (Component::*notice)());

    List starting_, fixedUpdate_, update_, lateUpdate_, gui_;
    uint64_t sweptAtCount_ = 0;
};

}  // namespace Engine
