#pragma once

#include "core/singletons/scene_singleton.h"
#include "platform/runtime/application.h"

namespace Velk {

/// Calls the scripts' functions, in the order added, when the system runs low on memory.
class LowMemoryHandle final : public Singleton<LowMemoryHandle> {
public:
    void AddLowMemoryCallback(const Engine::ScriptFunction& handle) { handles_.Add(handle); }

    void Awake() override { Engine::Application::Get().lowMemory.Add(Subscription()); }
    /// Leaves out the base's `MarkQuitting`, so that `Instance` can make another.
    void OnDestroy() override { Engine::Application::Get().lowMemory.Remove(Subscription()); }

private:
    Engine::Callback<> Subscription() { return {this, &LowMemoryHandle::HandleMemoryCall}; }
    void HandleMemoryCall() { handles_(); }

    Engine::CallbackList<> handles_;
};

}  // namespace Velk
