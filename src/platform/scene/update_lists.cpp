#include "platform/scene/update_lists.h"

#include "platform/diagnostics/debug.h"

namespace Engine {

void UpdateLists::Enlist(Component& component) {
    if (!std::exchange(component.listed_, true)) starting_.emplace_back(component);
}

void UpdateLists::Start() {
    for (const Handle<Component>& handle : std::exchange(starting_, {})) {
        Component* component = handle.Get();
        if (!component) continue;
        // One that was disabled again meanwhile comes back here when it is next enabled.
        component->listed_ = component->running_;
        if (!component->running_) continue;

        const ComponentType& type = component->Type();
        if (type.fixedUpdate) fixedUpdate_.push_back(handle);
        if (type.update) update_.push_back(handle);
        if (type.lateUpdate) lateUpdate_.push_back(handle);
        if (type.gui) gui_.push_back(handle);
        Guard([component] { component->Start(); });
    }
}

void UpdateLists::Send(const List& list, void (Component::*notice)()) {
    for (const Handle<Component>& handle : list) {
        Component* component = handle.Get();
        if (component && component->running_) Guard([&] { (component->*notice)(); });
    }
}

void UpdateLists::ForgetDestroyed(uint64_t retiredCount) {
    if (std::exchange(sweptAtCount_, retiredCount) == retiredCount) return;
    for (List* list : {&fixedUpdate_, &update_, &lateUpdate_, &gui_}) {
        std::erase_if(*list, [](const Handle<Component>& handle) { return !handle; });
    }
}

}  // namespace Engine
