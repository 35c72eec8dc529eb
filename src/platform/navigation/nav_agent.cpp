/*
 * Walks a body towards a target object or a fixed point. Each Update steers along the path in
 * hand, moves the body, tests for arrival and then decides whether to search again; the seeker
 * delivers a finished search to OnPathComplete, which replaces the path. Horizontal velocity and
 * fall speed are kept apart and joined only when the body is moved. The flag arrived_ holds the
 * agent at rest, and a new path or ClearPath lifts it.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/nav_system.h"
#include "platform/navigation/path_seeker.h"
#include "platform/navigation/steering.h"
#include "platform/physics/character_capsule.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Engine {

using Steering::ToPlane;

namespace {

// Sets the acceleration as maxSpeed over this time: 3 / 0.3 = 10 units per second squared at the
// default speed.
constexpr float kSecondsToFullSpeed = 0.3f;
/// How far a body without a capsule steps up onto higher ground.
constexpr float kStepHeight = 0.5f;

}  // namespace

// Called for its side effect, which is to add the seeker if the object has none.
void NavAgent::Awake() {
    Seeker();
}

PathSeeker& NavAgent::Seeker() const {
    return GetSceneObject().GetOrAddComponent<PathSeeker>();
}

// The time of minus infinity lets the first Update after enabling search without waiting for
// repathRate. The destination is kept.
void NavAgent::OnDisable() {
    ClearPath();
    fall_ = {};
    lastSearchTime_ = -Math::kInfinity;
}

void NavAgent::SetBody(SceneObject& object) {
    body_ = object.GetTransform();
}

// The lowest point of the capsule is worked out in the body's local space: a center at y = 1 and a
// height of 2 put the feet at y = 0.
Vector3 NavAgent::FeetPosition() const {
    const auto* capsule = Body().GetComponent<CharacterCapsule>();
    return capsule ? Body().TransformPoint(capsule->Center() - Vector3::up * (capsule->Height() / 2))
                   : Body().Position();
}

void NavAgent::SetDestination(Vector3 point) {
    // Has to go before the search, since Destination() prefers the target to the fixed point.
    target = nullptr;
    fixedDestination_ = point;
    SearchPath();
}

std::optional<Vector3> NavAgent::Destination() const {
    return target ? target->Position() : fixedDestination_;
}

void NavAgent::SearchPath() {
    if (!Destination()) throw Error("Target is null");
    RequestPath(*Destination());
}

void NavAgent::RequestPath(Vector3 to, int graphMask) {
    // Noted at the request and not at the result, so repathRate runs from one start to the next.
    lastSearchTime_ = Time::PreciseGameTime();
    searchedDestination_ = to;
    Seeker().StartPath(FeetPosition(), to, {this, &NavAgent::OnPathComplete}, graphMask);
}

void NavAgent::OnPathComplete(NavPath& path) {
    // A failed search has no points, so it also drops the path walked until now and the agent
    // stops.
    path_ = path.points.empty() ? PathFollower() : PathFollower(path.points);
    arrived_ = false;
}

void NavAgent::ClearPath() {
    // Looks the seeker up without Seeker(), which would add one just to cancel nothing.
    if (auto* seeker = GetComponent<PathSeeker>()) seeker->CancelPath();
    path_ = {};
    velocity_ = {};
    arrived_ = false;
}

void NavAgent::Update() {
    // Steer divides by deltaTime, so a frame of zero length must not reach it.
    if (const float deltaTime = Time::DeltaTime(); canMove && deltaTime > 0) {
        Steer(deltaTime);
        MoveBody(deltaTime);
    }
    // While a search is under way the path in hand may lead to an earlier target, so its end is no arrival.
    const bool atEnd = HasPath() && path_.Remaining(FeetPosition(), lookAheadDistance) <= endReachedDistance;
    if (atEnd && !arrived_ && !Seeker().IsSearching()) {
        // Set before the notice, so that a new destination or ClearPath called from
        // OnTargetReached is not overwritten afterwards.
        arrived_ = true;
        arrivalPosition_ = FeetPosition();
        velocity_ = {};
        OnTargetReached();
    }
    if (WantsRepath()) SearchPath();
}

// An agent that has arrived rests until it or its target is moved.
bool NavAgent::WantsRepath() const {
    // The enabled state is checked here as well because OnTargetReached, earlier in the same
    // Update, may have switched the agent off.
    if (!canSearch || !IsActiveAndEnabled() || !Destination() || !NavSystem::Active() || Seeker().IsSearching())
        return false;
    if (Time::PreciseGameTime() - lastSearchTime_ < repathRate) return false;
    // Compares in the ground plane only; with the default of 0.2, a shift of 0.1 or a pure change
    // of height does not wake a resting agent.
    const auto moved = [this](Vector3 now, Vector3 then) { return Length(ToPlane(now - then)) > endReachedDistance; };
    return !arrived_ || moved(*Destination(), searchedDestination_) || moved(FeetPosition(), arrivalPosition_);
}

void NavAgent::Steer(float deltaTime) {
    if (!HasPath() || arrived_) {
        velocity_ = {};
        return;
    }
    const Vector3 feet = FeetPosition();
    path_.Advance(feet, lookAheadDistance + maxSpeed * deltaTime);
    const Vector2 heading = Normalized(ToPlane(path_.PointAhead(lookAheadDistance) - feet));
    const float remaining = path_.Remaining(feet, lookAheadDistance);
    // The root makes for even braking: with 0.15 left of a slowdownDistance of 0.6 the factor is
    // 0.5. A slowdownDistance of 0 is never divided by, as remaining is not below it.
    const float slowdown = remaining < slowdownDistance ? std::sqrt(remaining / slowdownDistance) : 1;

    Turn(heading, deltaTime);
    velocity_ +=
        Steering::AccelerationTowards(heading * maxSpeed, velocity_, maxSpeed / kSecondsToFullSpeed, deltaTime) *
        deltaTime;
    // Uses the forward direction that Turn has just set, so the turn has to come first.
    velocity_ = Steering::ClampVelocity(velocity_, maxSpeed, slowdown, ToPlane(Body().Forward()));
    // Keeps one step from passing the end: 0.03 left in a frame of 0.02 seconds allows a speed of
    // 1.5.
    velocity_ = ClampLength(velocity_, remaining / deltaTime);
    // The velocity carries over to the next frame, so a value that is not finite would otherwise
    // stay.
    if (!IsFinite(velocity_)) velocity_ = {};
}

void NavAgent::Turn(Vector2 direction, float deltaTime) {
    if (direction == Vector2{}) return;
    Body().SetRotation(Steering::TurnTowards(Body().Rotation(), direction, rotationSpeed * deltaTime));
}

void NavAgent::MoveBody(float deltaTime) {
    Transform& body = Body();
    const auto* rigidBody = body.GetComponent<RigidBody>();
    const bool simulated = rigidBody && !rigidBody->IsKinematic();
    // A body that is not kinematic gets its gravity from the physics simulation, and adding it
    // here would count it twice.
    const Vector3 pull = simulated ? Vector3::zero : std::isnan(gravity.x) ? Physics::Gravity() : gravity;
    fall_ = pull == Vector3::zero ? Vector3::zero : fall_ + pull * deltaTime;
    if (!IsFinite(fall_)) fall_ = {};
    const Vector3 motion = (Steering::ToWorld(velocity_) + fall_) * deltaTime;

    if (auto* capsule = body.GetComponent<CharacterCapsule>(); capsule && capsule->IsActiveAndEnabled()) {
        capsule->Move(motion);
        // Without this reset the fall speed would go on growing while the capsule stands.
        if (capsule->IsGrounded()) fall_ = {};
        return;
    }
    Vector3 position = body.Position() + motion;
    // The ray starts kStepHeight above the old height and ends at the new one: for a drop of 0.1
    // it is 0.6 long, so ground passed within this frame is still found.
    if (const auto ground = motion.y < 0 ? GroundHeight(position, kStepHeight - motion.y) : std::nullopt) {
        position.y = *ground;
        fall_ = {};
    }
    if (motion != Vector3::zero) body.SetPosition(position);
}

/// The top of what lies between `position` and `above` over it, the body's own colliders aside.
std::optional<float> NavAgent::GroundHeight(Vector3 position, float above) const {
    for (const RayHit& hit :
         Physics::RaycastAll({position + Vector3::up * above, -Vector3::up}, above, {groundMask, false})) {
        if (!hit.collider->GetTransform().IsChildOf(Body())) return hit.point.y;
    }
    return std::nullopt;
}

}  // namespace Engine
