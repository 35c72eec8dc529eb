#include "platform/scene/update_lists.h"

#include <cstdint>
#include <span>

#include "platform/diagnostics/debug.h"

namespace Engine {

namespace {

/// Asks for the cache line `offset` bytes on from `address`, which may lie past the object: a prefetch never faults.
void Prefetch(const void* address, uintptr_t offset = 0) {
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(address) + offset));
}

}  // namespace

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

// A notice takes long beside a step of this walk, such as a script's Update, and the components lie apart in memory:
// what the next ones read is fetched while this one runs, so that the walk does not wait on each of them in turn. The
// handle two ahead, then the component one ahead: the line of its state, where its type lies, and the line after that
// one, where a class's own members that its notice reads lie. The notice is called through the type, so the line that
// holds the object's table of virtual functions is not read at all.
template <Notice ComponentType::*notice>
void UpdateLists::Send(const List& list) {
    const std::span<const Handle<Component>> handles(list);
    for (size_t index = 0; index < handles.size(); ++index) {
        if (index + 2 < handles.size()) handles[index + 2].Prefetch();
        if (const Component* next = index + 1 < handles.size() ? handles[index + 1].Get() : nullptr) {
            Prefetch(&next->running_);
            Prefetch(&next->running_, 64);
        }
        Component* component = handles[index].Get();
        if (component && component->running_) Guard([component] { (component->type_->*notice)(*component); });
    }
}

template void UpdateLists::Send<&ComponentType::fixedUpdate>(const List&);
template void UpdateLists::Send<&ComponentType::update>(const List&);
template void UpdateLists::Send<&ComponentType::lateUpdate>(const List&);
template void UpdateLists::Send<&ComponentType::gui>(const List&);

void UpdateLists::ForgetDestroyed(uint64_t retiredCount) {
    if (std::exchange(sweptAtCount_, retiredCount) == retiredCount) return;
    for (List* list : {&fixedUpdate_, &update_, &lateUpdate_, &gui_}) {
        std::erase_if(*list, [](const Handle<Component>& handle) { return !handle; });
    }
}

}  // namespace Engine
