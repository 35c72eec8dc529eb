#include "platform/pools/instance_pool.h"

#include <algorithm>

#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

const void* IdentityOf(const SceneObject& object) {
    return Handle<const SceneObject>(&object).Identity();
}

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

    if (!instance.object) return nullptr;
    const Handle<SceneObject> object = instance.object;
    KeepInUse(std::move(instance));
    object->SetActive(true);
    if (object) Notify(*object, &PoolListener::OnSpawned);
    return object && inUse_.contains(IdentityOf(*object)) ? &object->GetTransform() : nullptr;
}

bool InstancePool::Despawn(Transform& transform) {
    const auto found = inUse_.find(IdentityOf(transform.GetSceneObject()));
    if (found == inUse_.end()) return false;
    // It could not go under the pool, and is refused before any step rather than half given back.
    const auto holdsThePool = [&] { return IsAlive() && GetTransform().IsChildOf(transform); };
    const auto refusal = [&] { return Error("'{}' holds its pool", transform.Name()); };
    if (holdsThePool()) throw refusal();
    Instance instance = std::move(found->second);
    inUse_.erase(found);

    Notify(*instance.object, &PoolListener::OnDespawned);
    if (instance.object) instance.object->SetActive(false);
    if (!instance.object) return true;
    if (holdsThePool()) {
        // A notice put the pool under it since: it stays in use, so that a later call can give it back.
        KeepInUse(std::move(instance));
        throw refusal();
    }
    if (IsAlive()) instance.object->GetTransform().SetParent(&GetTransform(), false);

    auto& idle = idle_[instance.templateName];
    // Idle ones destroyed since count only until the list is full.
    if (std::ssize(idle) >= maxIdle) std::erase(idle, nullptr);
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
    // The one that has rested longest: another may have been given back with its destruction already under way.
    auto& idle = found->second;
    while (!idle.empty()) {
        SceneObject* taken = idle.front().Get();
        idle.pop_front();
        if (taken) return taken;
    }
    return nullptr;
}

SceneObject* InstancePool::FindTemplate(std::string_view name) const {
    const auto found =
        std::ranges::find_if(templates, [&](const auto& entry) { return entry && entry->Name() == name; });
    return found == templates.end() ? nullptr : found->Get();
}

void InstancePool::KeepInUse(Instance instance) {
    ForgetDestroyedInUse();
    const void* identity = IdentityOf(*instance.object);
    inUse_.insert_or_assign(identity, std::move(instance));
}

// Those destroyed while in use are forgotten now and then, in a time that the spawns since then pay for.
void InstancePool::ForgetDestroyedInUse() {
    if (inUse_.size() < forgetAt_) return;
    std::erase_if(inUse_, [](const auto& entry) { return !entry.second.object; });
    forgetAt_ = std::max<std::size_t>(64, 2 * inUse_.size());
}

}  // namespace Engine
