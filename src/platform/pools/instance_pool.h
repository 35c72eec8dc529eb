#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>

#include "platform/math/quaternion.h"
#include "platform/scene/component.h"

namespace Engine {

/// Components derive from this to hear that the instance they are part of has left its pool or is going back. The
/// notices reach every component that has awoken, also on objects that are switched off.
class PoolListener {
public:
    /// The instance is active and in place.
    virtual void OnSpawned() {}
    /// The instance is still active.
    virtual void OnDespawned() {}

protected:
    ~PoolListener() = default;
};

/// Hands out copies of its templates, and keeps those given back for the next time. The copies are its children.
class InstancePool : public Component {
public:
    /// The first pool of that name that has awoken; null when there is none.
    static InstancePool* Find(std::string_view poolName);

    /// Null when the pool has no template of that name, or when a notice destroyed the instance or gave it back.
    Transform* Spawn(std::string_view templateName, Vector3 position = {}, Quaternion rotation = {});
    /// False, and nothing happens, for an object that is not one of this pool's instances in use. Raises, and nothing
    /// happens, for an instance that the pool lies under; one that a notice puts the pool under raises, switched off
    /// but still in use.
    bool Despawn(Transform& instance);

    void Awake() override;

    std::string poolName;
    std::vector<Handle<SceneObject>> templates;
    int maxIdle = 64;  ///< For each template; further instances that come back are destroyed.

private:
    struct Instance {
        Handle<SceneObject> object;
        std::string templateName;
    };

    SceneObject* TakeIdle(std::string_view templateName);
    SceneObject* FindTemplate(std::string_view name) const;
    void KeepInUse(Instance instance);
    void ForgetDestroyedInUse();

    /// By the identity of the object's handles, which the handle here keeps from going to another object.
    std::unordered_map<const void*, Instance> inUse_;
    /// The size at which those destroyed in use are forgotten, twice the number left by the last time.
    std::size_t forgetAt_ = 64;
    std::map<std::string, std::deque<Handle<SceneObject>>, std::less<>> idle_;
};

}  // namespace Engine
