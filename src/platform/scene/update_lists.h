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
    void FixedUpdate() { Send<&ComponentType::fixedUpdate>(fixedUpdate_); }
    void Update() { Send<&ComponentType::update>(update_); }
    void LateUpdate() { Send<&ComponentType::lateUpdate>(lateUpdate_); }
    void Gui() { Send<&ComponentType::gui>(gui_); }

    /// Drops the handles of destroyed components. `retiredCount` is the object store's: while it stands still, no
    /// handle can have been cut.
    void ForgetDestroyed(uint64_t retiredCount);

private:
    using List = std::vector<Handle<Component>>;

    /// A template on the notice, so that each is a plain call through the component's type.
    template <Notice ComponentType::*notice>
    static void Send(const List& list);

    List starting_, fixedUpdate_, update_, lateUpdate_, gui_;
    uint64_t sweptAtCount_ = 0;
};

}  // namespace Engine
