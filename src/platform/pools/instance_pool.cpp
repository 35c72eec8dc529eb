#include "platform/pools/instance_pool.h"

#include <algorithm>

#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

struct AwokenPools {
    std::vector<Handle<InstancePool>> all;
};

void Notify(const SceneObject& instance, void (PoolListener::*notice)()) {
    for (PoolListener* listener : instance.GetComponentsInChildren<PoolListener>(true)) {
        const auto* component = dynamic_cast<Component*>(listener);
        if (component->IsAlive() && component->HasAwoken()) Guard([&] { (listener->*notice)(); });
    }
}

}  // namespace

InstancePool* InstancePool::Find(std::string_view poolName) {
    for (const Handle<InstancePool>& pool : Local<AwokenPools>().all) {
        if (pool && pool->poolName == poolName) return pool.Get();
    }
    return nullptr;
}

void InstancePool::Awake() {
    auto& pools = Local<AwokenPools>().all;
    std::erase(pools, nullptr);
    pools.emplace_back(this);
}

Transform* InstancePool::Spawn(std::string_view templateName, Vector3 position, Quaternion rotation) {
    SceneObject* original = FindTemplate(templateName);
    if (!original) return nullptr;
    Instance instance{TakeIdle(templateName), std::string(templateName)};
    if (instance.object) {
        instance.object->GetTransform().SetPosition(position);
        instance.object->GetTransform().SetRotation(rotation);
    } else {
        instance.object = Instantiate(*original, position, rotation, &GetTransform());
    }

    std::erase_if(inUse_, [](const Instance& other) { return !other.object; });
    inUse_.push_back(instance);
    if (instance.object) instance.object->SetActive(true);
    if (instance.object) Notify(*instance.object, &PoolListener::OnSpawned);
    return instance.object && FindInUse(*instance.object) != inUse_.end() ? &instance.object->GetTransform() : nullptr;
}

bool InstancePool::Despawn(Transform& transform) {
    const auto found = FindInUse(transform.GetSceneObject());
    if (found == inUse_.end()) return false;
    // It could not go under the pool, and is refused before any step rather than half given back.
    const auto holdsThePool = [&] { return IsAlive() && GetTransform().IsChildOf(transform); };
    const auto refusal = [&] { return Error("'{}' holds its pool", transform.Name()); };
    if (holdsThePool()) throw refusal();
    const Instance instance = std::move(*found);
    inUse_.erase(found);

    Notify(*instance.object, &PoolListener::OnDespawned);
    if (instance.object) instance.object->SetActive(false);
    if (!instance.object) return true;
    if (holdsThePool()) {
        // A notice put the pool under it since: it stays in use, so that a later call can give it back.
        inUse_.push_back(instance);
        throw refusal();
    }
    if (IsAlive()) instance.object->GetTransform().SetParent(&GetTransform(), false);

    auto& idle = idle_[instance.templateName];
    if (std::ssize(idle) < maxIdle) {
        idle.push_back(instance.object);
    } else {
        Destroy(instance.object.Get());
    }
    return true;
}

SceneObject* InstancePool::TakeIdle(std::string_view templateName) {
    const auto found = idle_.find(templateName);
    if (found == idle_.end()) return nullptr;
    auto& idle = found->second;
    std::erase(idle, nullptr);
    if (idle.empty()) return nullptr;
    // The one that has rested longest: another may have been given back with its destruction already under way.
    SceneObject* taken = idle.front().Get();
    idle.erase(idle.begin());
    return taken;
}

SceneObject* InstancePool::FindTemplate(std::string_view name) const {
    const auto found =
        std::ranges::find_if(templates, [&](const auto& entry) { return entry && entry->Name() == name; });
    return found == templates.end() ? nullptr : found->Get();
}

std::vector<InstancePool::Instance>::iterator InstancePool::FindInUse(const SceneObject& object) {
    return std::ranges::find_if(inUse_, [&](const Instance& instance) { return instance.object == &object; });
}

}  // namespace Engine
