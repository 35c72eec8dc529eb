#pragma once

#include "platform/navigation/nav_path.h"
#include "platform/navigation/path_follower.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace Engine {

class PathSeeker;

/// Walks a body along paths to its target, through the PathSeeker on its object, which it adds if there is none.
/// An override of a notice calls the agent's own.
class NavAgent : public Component {
public:
    /// Requests a path to the target; raises when there is none. The periodic re-paths come through here too.
    virtual void SearchPath();
    virtual void OnPathComplete(NavPath& path);
    /// Once for each arrival.
    virtual void OnTargetReached() {}

    /// Forgets the path and any request for one.
    void ClearPath();
    bool HasPath() const { return path_.HasPath(); }
    /// Walks to a fixed point instead of to a target object.
    void SetDestination(Vector3 point);

    /// Moves another object, by its capsule or rigid body if it has one, in place of the agent's own.
    void SetBody(SceneObject& object);
    Transform& Body() const { return body_ ? *body_ : GetTransform(); }
    Vector3 FeetPosition() const;
    /// In the ground plane, as (x, z).
    Vector2 HorizontalVelocity() const { return velocity_; }
    Vector3 Velocity() const { return {velocity_.x, fall_.y, velocity_.y}; }
    PathSeeker& Seeker() const;

    Handle<Transform> target;
    bool canSearch = true;
    bool canMove = true;
    float repathRate = 0.5f;  ///< Seconds of game time between searches.
    float maxSpeed = 3;
    float rotationSpeed = 360;  ///< Degrees a second.
    float slowdownDistance = 0.6f;
    float endReachedDistance = 0.2f;
    float lookAheadDistance = 0.7f;
    /// An x that is not a number stands for the world's gravity.
    Vector3 gravity{std::numeric_limits<float>::quiet_NaN(), 0, 0};
    LayerMask groundMask = LayerMask::All();  ///< What a body without a capsule stands on.

    void Awake() override;
    void Update() override;
    void OnDisable() override;

protected:
    /// What a search does once it knows where to go: notes the time and asks the seeker.
    void RequestPath(Vector3 to, int graphMask = kAllGraphs);

private:
    std::optional<Vector3> Destination() const;
    bool WantsRepath() const;
    void Steer(float deltaTime);
    void Turn(Vector2 direction, float deltaTime);
    void MoveBody(float deltaTime);
    std::optional<float> GroundHeight(Vector3 position, float above) const;

    Handle<Transform> body_;
    PathFollower path_;
    std::optional<Vector3> fixedDestination_;
    Vector3 searchedDestination_, arrivalPosition_, fall_;
    Vector2 velocity_;
    double lastSearchTime_ = -Math::kInfinity;
    bool arrived_ = false;
};

}  // namespace Engine
