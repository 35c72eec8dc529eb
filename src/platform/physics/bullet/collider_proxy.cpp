#include "platform/physics/bullet/collider_proxy.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/physics/bullet/conversions.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/transform.h"

namespace Engine {
namespace {

/// Turning an object changes its world scale by rounding errors, which is no reason to rebuild its shape.
bool IsSameScale(Vector3 a, Vector3 b) {
    return Distance(a, b) <= Length(a) * 1e-5f;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner, btCollisionWorld& world) : owner_(owner), world_(world) {}

ColliderProxy::~ColliderProxy() {
    Withdraw();
}

RigidBody* ColliderProxy::Body() const {
    return body_.Get();
}

void ColliderProxy::Refresh() {
    const Transform& transform = owner_.GetTransform();
    const uint32_t version = transform.PoseVersion();
    if (!stale_ && version == poseVersion_) return;
    poseVersion_ = version;

    const Vector3 scale = transform.LossyScale();
    if (std::exchange(stale_, false) || !IsSameScale(scale, scale_)) Rebuild(scale);
    const bool usable = placed_ && placed_->MoveTo(transform.TransformPoint(owner_.Center()), owner_.Orientation());
    usable ? Place() : Withdraw();
}

void ColliderProxy::Rebuild(Vector3 scale) {
    Withdraw();
    scale_ = scale;
    body_ = owner_.AttachedBody();
    simulated_ = body_ && !body_->IsKinematic() && !owner_.IsTrigger();

    // A bare surface has no inside: nothing could be in such a trigger, and such a body would have no bulk.
    const bool convex = simulated_ || owner_.IsTrigger();
    ColliderShape shape = owner_.ShapeAt(scale);
    placed_ = shape.IsUsable() ? std::make_shared<PlacedShape>(std::move(shape), convex) : nullptr;
}

void ColliderProxy::Place() {
    const btTransform pose = ToBullet(placed_->Position(), placed_->Rotation());
    if (object_) {
        object_->setWorldTransform(pose);
        return world_.updateSingleAabb(object_.get());
    }
    object_ = std::make_unique<btCollisionObject>();
    object_->setWorldTransform(pose);
    object_->setCollisionShape(&placed_->Native());
    object_->setFriction(kSurfaceFriction);
    object_->setActivationState(ISLAND_SLEEPING);
    object_->setUserPointer(this);
    // The parts of a simulated body collide as that body's compound shape.
    const bool obstacle = !simulated_ && !owner_.IsTrigger();
    world_.addCollisionObject(object_.get(), obstacle ? kObstacles : kIntangibles, obstacle ? kBodies : 0);
    world_.updateSingleAabb(object_.get());
}

void ColliderProxy::Withdraw() {
    if (object_) world_.removeCollisionObject(object_.get());
    object_.reset();
}

}  // namespace Engine
