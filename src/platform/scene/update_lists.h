#pragma once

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

    void ForgetDestroyed();

private:
    using List = std::vector<Handle<Component>>;

    static void Send(const List& list, void (Component::*notice)());

    List starting_, fixedUpdate_, update_, lateUpdate_, gui_;
};

}  // namespace Engine
