#include "platform/runtime/local.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/diagnostics/debug.h"

namespace Engine {

namespace {

struct Entry {
    Detail::LocalSlot* slot;
    std::shared_ptr<void> instance;
    bool shutDown = false;
};

// Recursive, because one local's constructor may ask for another.
std::recursive_mutex mutex;
std::vector<Entry> entries;

std::optional<Entry> NextToShutDown() {
    const std::lock_guard lock(mutex);
    const auto next = std::find_if(entries.rbegin(), entries.rend(), [](const Entry& e) { return !e.shutDown; });
    if (next == entries.rend()) return std::nullopt;
    next->shutDown = true;
    return *next;
}

std::optional<Entry> TakeYoungest() {
    const std::lock_guard lock(mutex);
    if (entries.empty()) return std::nullopt;
    Entry youngest = std::move(entries.back());
    entries.pop_back();
    youngest.slot->instance = nullptr;
    return youngest;
}

}  // namespace

void* Detail::CreateLocal(LocalSlot& slot) {
    const std::lock_guard lock(mutex);
    if (!slot.instance) {
        std::shared_ptr<void> instance = slot.create();
        entries.push_back({&slot, instance});
        slot.instance = instance.get();
    }
    return slot.instance;
}

// Neither step holds the lock while it runs a local's code: that may wait for a thread which needs the lock.
void ShutDownLocals() {
    while (const auto entry = NextToShutDown()) Guard([&] { entry->slot->shutdown(entry->instance.get()); });
}

void DestroyLocals() {
    do ShutDownLocals();
    while (TakeYoungest());
}

}  // namespace Engine
