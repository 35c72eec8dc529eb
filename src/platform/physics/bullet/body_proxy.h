#pragma once

#include "platform/physics/bullet/placed_shape.h"

class btCompoundShape;
class btDynamicsWorld;
class btRigidBody;

namespace Engine {

class RigidBody;

/// An enabled rigid body's counterpart in the world. Between steps the component and its transform hold the whole
/// state, so scripts may change either at any time.
class BodyProxy {
public:
    using Parts = std::vector<std::shared_ptr<const PlacedShape>>;

    BodyProxy(RigidBody& owner, btDynamicsWorld& world);
    ~BodyProxy();

    RigidBody& Owner() const { return owner_; }

    /// Names a solid collider of the body for the coming step.
    void AddPart(std::shared_ptr<const PlacedShape> part) { nextParts_.push_back(std::move(part)); }
    void BeginStep(float seconds, Vector3 gravity);
    void EndStep();

private:
    void Rebuild(Vector3 position, Quaternion rotation);
    void ArrangeParts();
    void Withdraw();

    RigidBody& owner_;
    btDynamicsWorld& world_;
    Parts parts_, nextParts_;
    Vector3 centerOfMass_;  ///< From the transform's position, along its axes.
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
};

}  // namespace Engine
