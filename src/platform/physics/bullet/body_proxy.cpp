/*
 * Carries one rigid body through a simulation step. The parts are named first, then BeginStep
 * copies the component's pose and velocities into a Bullet body, the world steps, and EndStep
 * copies the result back. The Bullet body is kept from step to step while its parts stay the same,
 * and is dropped when they change or when the body should not move.
 */
#include "platform/physics/bullet/body_proxy.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/bullet/collider_proxy.h"
#include "platform/physics/bullet/conversions.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/transform.h"

namespace Engine {
namespace {

constexpr float kMaxSpeed = 10000;
constexpr float kMaxSpin = 50;

btVector3 Damped(Vector3 velocity, float drag, float seconds, float limit) {
    // Dividing, rather than subtracting, means that strong drag cannot reverse the motion: speed
    // 10 with drag 2 over half a second becomes 10 / (1 + 1) = 5. Negative drag counts as none.
    const Vector3 damped = ClampLength(velocity / (1 + std::fmax(drag, 0.0f) * seconds), limit);
    return ToBullet(IsFinite(damped) ? damped : Vector3::zero);
}

btTransform PoseOf(const PlacedShape& part) {
    return ToBullet(part.Position(), part.Rotation());
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& owner, btDynamicsWorld& world) : owner_(owner), world_(world) {}

BodyProxy::~BodyProxy() {
    Withdraw();
}

void BodyProxy::BeginStep(float seconds, Vector3 gravity) {
    const Vector3 position = owner_.GetTransform().Position();
    const Quaternion rotation = Normalized(owner_.GetTransform().Rotation());
    const bool moves = !owner_.IsKinematic() && IsWithinReach(position) && std::isfinite(Dot(rotation, rotation));
    // The lists are compared by pointer, so a rebuilt shape counts as a new part. This must come
    // before the swap and clear below, which may release shapes that the compound still points to.
    if (!moves || nextParts_ != parts_) Withdraw();
    parts_.swap(nextParts_);
    nextParts_.clear();
    if (!moves) return;

    if (!body_) Rebuild(position, rotation);
    body_->setCenterOfMassTransform(ToBullet(position + rotation * centerOfMass_, rotation));
    ArrangeParts();
    // Only once it is in place: a body that entered at the origin would first be paired with everything there.
    if (!body_->isInWorld()) world_.addRigidBody(body_.get(), kBodies, parts_.empty() ? 0 : kBodies | kObstacles);

    // The world's own gravity is zero, so the pull is added here as a change of velocity.
    const Vector3 pull = owner_.useGravity ? gravity * seconds : Vector3::zero;
    const Vector3 spin = owner_.freezeRotation ? Vector3::zero : owner_.angularVelocity;
    body_->setLinearVelocity(Damped(owner_.velocity + pull, owner_.drag, seconds, kMaxSpeed));
    body_->setAngularVelocity(Damped(spin, owner_.angularDrag, seconds, kMaxSpin));
}

void BodyProxy::EndStep() {
    if (!body_) return;
    owner_.velocity = FromBullet(body_->getLinearVelocity());
    owner_.angularVelocity = FromBullet(body_->getAngularVelocity());

    // A body at rest leaves its transform alone, so that it does not creep by rounding errors.
    const btTransform& pose = body_->getCenterOfMassTransform();
    Transform& transform = owner_.GetTransform();
    if (owner_.velocity == Vector3::zero && owner_.angularVelocity == Vector3::zero) return;
    if (!owner_.freezeRotation) transform.SetRotation(FromBullet(pose.getRotation()));
    // Steps back from the centre of mass to the transform's position. Unrotated, with the centre 1
    // above the position, a body centred at height 3 puts its transform at 2.
    transform.SetPosition(FromBullet(pose * ToBullet(-centerOfMass_)));
}

void BodyProxy::Rebuild(Vector3 position, Quaternion rotation) {
    compound_ = std::make_unique<btCompoundShape>(false);
    centerOfMass_ = {};
    // The centre is the plain average of the part positions, whatever their sizes: parts at 0 and
    // 2 along an axis give 1. Without parts it stays at the transform's position.
    for (const auto& part : parts_) {
        compound_->addChildShape(btTransform::getIdentity(), &part->Native());
        centerOfMass_ += Inverse(rotation) * (part->Position() - position) / static_cast<float>(parts_.size());
    }
    body_ = std::make_unique<btRigidBody>(owner_.Mass(), nullptr, compound_.get());
    body_->setFriction(kSurfaceFriction);
    body_->setActivationState(DISABLE_DEACTIVATION);
}

void BodyProxy::ArrangeParts() {
    // Child i belongs to parts_[i] because Rebuild adds them in that order.
    for (int i = 0; i < compound_->getNumChildShapes(); ++i) {
        compound_->updateChildTransform(i, body_->getCenterOfMassTransform().inverseTimes(PoseOf(*parts_[i])));
    }
    // Bullet takes zero inertia as unable to turn, which is how rotation is frozen.
    btVector3 inertia(0, 0, 0);
    if (!owner_.freezeRotation) compound_->calculateLocalInertia(owner_.Mass(), inertia);
    body_->setMassProps(owner_.Mass(), inertia);
    body_->updateInertiaTensor();
}

void BodyProxy::Withdraw() {
    // The world and the body hold bare pointers, so the body leaves the world first and the
    // compound goes last.
    if (body_) world_.removeRigidBody(body_.get());
    body_.reset();
    compound_.reset();
}

}  // namespace Engine
