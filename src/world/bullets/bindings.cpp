#include "world/bullets/bindings.h"

#include "platform/binding/registry.h"
#include "platform/scene/scene_object.h"
#include "world/bullets/bullet_projectile.h"
#include "world/bullets/bullet_scatter.h"
#include "world/bullets/straight_bullets.h"

namespace Velk {

using namespace Engine;

namespace {

template <class Kind>
void ShootAtTarget(SceneObject& container, std::string bulletName, Vector3 start, Vector3 target,
                   ScriptTable jsonParams, Callback<> onHit, Callback<> onFinish) {
    Shot shot{std::move(bulletName), start, {target}, ShotParameters(jsonParams), onHit, onFinish};
    container.GetOrAddComponent<Kind>().Shoot(shot);
}

/// The script finds its array of targets sorted from left to right afterwards.
void ShootScatter(SceneObject& container, std::string bulletName, Vector3 start, ScriptTable targets,
                  ScriptTable jsonParams, Callback<> onHit, Callback<> onFinish) {
    const auto given = FromValue<std::vector<Vector3>>(ToValue(targets), "the targets of Velk.BulletMgr.ShootScatter");
    Shot shot{std::move(bulletName), start, given, ShotParameters(jsonParams), onHit, onFinish};
    container.GetOrAddComponent<BulletScatter>().Shoot(shot);
    for (size_t i = 0; i < given.size(); ++i) {
        if (shot.targets[i] != given[i]) targets.Put(ToValue(static_cast<int>(i + 1)), ToValue(shot.targets[i]));
    }
}

}  // namespace

void BindBullets(Registry& registry) {
    registry.Class<BulletBase, Component>("Velk.BulletBase", kContent)
        .Field("bulletPoolName", &BulletBase::bulletPoolName, kContent);
    registry.Class<BulletCommon, BulletBase>("Velk.BulletCommon", kContent);
    registry.Class<BulletRandomStart, BulletBase>("Velk.BulletRandomStart", kContent);
    registry.Class<BulletLinearReturn, BulletBase>("Velk.BulletLinearReturn", kContent);
    registry.Class<BulletProjectile, BulletBase>("Velk.BulletProjectile", kContent);
    registry.Class<BulletScatter, BulletBase>("Velk.BulletScatter", kContent);

    const std::vector<Value> noCallbacks = Defaults(nullptr, nullptr);
    /// Shoots bullets of a template from a container at targets, in several patterns, and calls back at each hit and at
    /// the end.
    registry
        .StaticClass("Velk.BulletMgr")
        /// Calls `onHit()` as the bullet reaches its target, and `onFinish()` once it is gone.
        .Static("ShootCommon", &ShootAtTarget<BulletCommon>, noCallbacks)
        /// Calls `onHit()` as the bullet reaches its target, and `onFinish()` once it is gone.
        .Static("ShootRandomStart", &ShootAtTarget<BulletRandomStart>, noCallbacks)
        /// Calls `onHit()` as the bullet reaches its target, and `onFinish()` once it is gone.
        .Static("ShootLinearReturn", &ShootAtTarget<BulletLinearReturn>, noCallbacks)
        /// Calls `onHit()` as the bullet reaches its target, and `onFinish()` once it is gone.
        .Static("ShootProjectile", &ShootAtTarget<BulletProjectile>, noCallbacks)
        /// Calls `onHit()` as each bullet reaches its target, and `onFinish()` once all are gone.
        .Static("ShootScatter", &ShootScatter, noCallbacks);
}

}  // namespace Velk
