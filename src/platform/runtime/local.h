#pragma once

#include <atomic>
#include <memory>

namespace Engine {

namespace Detail {

struct LocalSlot {
    std::shared_ptr<void> (*create)();
    void (*shutdown)(void*);
    std::atomic<void*> instance = nullptr;
};

void* CreateLocal(LocalSlot& slot);

template <class T>
inline constinit LocalSlot localSlot{
    .create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
    .shutdown =
        []([[maybe_unused]] void* instance) {
            if constexpr (requires(T & local) { local.Shutdown(); }) static_cast<T*>(instance)->Shutdown();
        },
};

}  // namespace Detail

/// The running client's one T, made on first use from any thread. It takes the place of mutable statics, so that
/// nothing is left over when a client is torn down and another is built in the same process.
///
/// If T has a `Shutdown()`, it is called before any local is destroyed: the place to stop and join threads.
template <class T>
T& Local() {
    void* instance = Detail::localSlot<T>.instance.load(std::memory_order_acquire);
    return *static_cast<T*>(instance ? instance : Detail::CreateLocal(Detail::localSlot<T>));
}

/// The client's T if it has been made; never makes it.
template <class T>
T* FindLocal() {
    return static_cast<T*>(Detail::localSlot<T>.instance.load(std::memory_order_acquire));
}

/// Calls `Shutdown()` on the locals that have not had it yet, the youngest first.
void ShutDownLocals();

/// Shuts down and then destroys every local, the youngest first.
void DestroyLocals();

}  // namespace Engine
