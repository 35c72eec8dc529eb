/*
 * Registers the pool and the follow constraint, with the members listed here, under their
 * `Engine.` names. The strings are separate from the C++ names, so renaming a member does not
 * rename it for users of the registry.
 */
#include "platform/pools/bindings.h"

#include "platform/binding/registry.h"
#include "platform/pools/follow_constraint.h"
#include "platform/pools/instance_pool.h"
#include "platform/scene/scene_object.h"

namespace Engine {

void BindInstancePools(Registry& registry) {
    // Spawn's defaults are given again because a pointer to a member function does not carry them;
    // they must match the declaration.
    registry.Class<InstancePool, Component>("Engine.InstancePool")
        .Field("poolName", &InstancePool::poolName, kScriptsAndContent)
        .LiveField("templates", &InstancePool::templates, kScriptsAndContent)
        .Field("maxIdle", &InstancePool::maxIdle, kScriptsAndContent)
        .Static("Find", &InstancePool::Find)
        .Method("Spawn", &InstancePool::Spawn, Defaults(Vector3::zero, Quaternion{}))
        .Method("Despawn", &InstancePool::Despawn);
    registry.Class<FollowConstraint, Component>("Engine.FollowConstraint")
        .Field("target", &FollowConstraint::target, kScriptsAndContent)
        .Field("offset", &FollowConstraint::offset, kScriptsAndContent)
        .Field("followRotation", &FollowConstraint::followRotation, kScriptsAndContent);
}

}  // namespace Engine
