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

/// Sends the calls of `shortcut` after its first, as it stood before that one, while `held`, where the component keeps
/// it, is still that one.
void SendTheRest(const UpdateShortcut& shortcut, const UpdateShortcut& held, const Handle<Component>& handle) {
    for (unsigned step = 1; step < shortcut.steps; ++step) {
        if (held.serial != shortcut.serial) {
            if (Component* component = handle.Get()) shortcut.resume(*component, step);
            return;
        }
        shortcut.send(shortcut.subject, shortcut.detail, step);
    }
}

}  // namespace

void UpdateLists::Enlist(Component& component) {
    if (component.listed_) return;
    component.listed_ = true;
    starting_.emplace_back(component);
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
        if (type.update) {
            component->updateIndex_ = static_cast<uint32_t>(update_.size());
            update_.push_back(handle);
            updateShortcuts_.emplace_back();
        }
        if (type.lateUpdate) lateUpdate_.push_back(handle);
        if (type.gui) gui_.push_back(handle);
        Guard([component] { component->Start(); });
    }
}

// A notice takes long beside a step of this walk, such as a script's Update, and the components lie apart in memory:
// what the next ones read is fetched while this one runs, so that the walk does not wait on each of them in turn. The
// handle two ahead, then the component one ahead: the line of its state, where its type lies, and the line after that
// one, where a class's own members that its notice reads lie. The notice is called through the type, so the line that
// holds the object's table of virtual functions is not read at all. A component that has a shortcut is not read, nor
// fetched: the shortcut is read afresh for each, since each call may set or withdraw any of them.
template <Notice ComponentType::*notice>
void UpdateLists::Send(const List& list, std::span<const UpdateShortcut> shortcuts) {
    const std::span<const Handle<Component>> handles(list);
    const auto hasShortcut = [shortcuts](size_t index) { return index < shortcuts.size() && shortcuts[index].send; };
    for (size_t index = 0; index < handles.size(); ++index) {
        if (index + 2 < handles.size() && !hasShortcut(index + 2)) handles[index + 2].Prefetch();
        if (const Component* next =
                index + 1 < handles.size() && !hasShortcut(index + 1) ? handles[index + 1].Get() : nullptr) {
            Prefetch(&next->running_);
            Prefetch(&next->running_, 64);
        }
        const UpdateShortcut shortcut = hasShortcut(index) ? shortcuts[index] : UpdateShortcut{};
        Guard([&handles, shortcuts, index, &shortcut] {
            if (shortcut.send && shortcut.send(shortcut.subject, shortcut.detail, 0)) {
                if (shortcut.steps > 1) SendTheRest(shortcut, shortcuts[index], handles[index]);
                return;
            }
            Component* component = handles[index].Get();
            if (component && component->running_) (component->type_->*notice)(*component);
        });
    }
}

template void UpdateLists::Send<&ComponentType::fixedUpdate>(const List&, std::span<const UpdateShortcut>);
template void UpdateLists::Send<&ComponentType::update>(const List&, std::span<const UpdateShortcut>);
template void UpdateLists::Send<&ComponentType::lateUpdate>(const List&, std::span<const UpdateShortcut>);
template void UpdateLists::Send<&ComponentType::gui>(const List&, std::span<const UpdateShortcut>);

bool UpdateLists::SetUpdateShortcut(const Component& component, UpdateShortcut shortcut) {
    const uint32_t index = component.updateIndex_;
    if (index >= update_.size() || update_[index].Get() != &component) return false;
    updateShortcuts_[index] = shortcut;
    if (!shortcut.send) return true;
    // Never 0, the stamp of a withdrawn shortcut, once the count has gone round.
    if (++shortcutsSet_ == 0) ++shortcutsSet_;
    updateShortcuts_[index].serial = shortcutsSet_;
    return true;
}

void UpdateLists::ForgetDestroyed(uint64_t retiredCount) {
    if (std::exchange(sweptAtCount_, retiredCount) == retiredCount) return;
    for (List* list : {&fixedUpdate_, &lateUpdate_, &gui_}) {
        std::erase_if(*list, [](const Handle<Component>& handle) { return !handle; });
    }
    ForgetDestroyedUpdates();
}

// The shortcuts move with their handles, and each component that moves is told its new place.
void UpdateLists::ForgetDestroyedUpdates() {
    size_t kept = 0;
    for (size_t index = 0; index < update_.size(); ++index) {
        if (!update_[index]) continue;
        if (kept != index) {
            update_[index].Get()->updateIndex_ = static_cast<uint32_t>(kept);
            update_[kept] = std::move(update_[index]);
            updateShortcuts_[kept] = updateShortcuts_[index];
        }
        ++kept;
    }
    update_.resize(kept);
    updateShortcuts_.resize(kept);
}

}  // namespace Engine
