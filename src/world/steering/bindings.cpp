/*
 * Registers the steering classes under the names that scripts and content use, in three groups:
 * click-to-move with its graphs and path helpers, the movers, and motion curves with the animator
 * state behaviours. BindSteering runs the groups in turn on one registry, which is all they share.
 * A second template argument names the base class of a type. The flag on a field says which side
 * it is offered to: scripts, content or both. The quoted strings are the outward names, so
 * renaming a C++ member leaves them as they are, while changing a string breaks whatever refers to
 * it.
 */
#include "world/steering/bindings.h"

#include "platform/binding/registry.h"
#include "platform/navigation/nav_path.h"
#include "platform/physics/character_capsule.h"
#include "platform/scene/scene_object.h"
#include "world/input/joystick_controller.h"
#include "world/steering/astar_adapter.h"
#include "world/steering/character_motor.h"
#include "world/steering/motion_curves.h"
#include "world/steering/parkour_player_controller.h"
#include "world/steering/path_agent_utils.h"
#include "world/steering/simple_move.h"
#include "world/steering/spring.h"
#include "world/steering/state_behaviours.h"

namespace Velk {

using namespace Engine;

namespace {

void BindClickToMove(Registry& registry) {
    // Two outward names differ from the C++ ones: SetControllerTarget calls SetBody, and
    // SceneObject reads GetSceneObject. OnTargetReached is a method, while onTargetReached is an
    // event; the two differ only in the case of their first letter.
    registry.Class<PlayerSteer, NavAgent>("Velk.PlayerSteer")
        .Method("SetTargetPosition", &PlayerSteer::SetTargetPosition)
        .Method("GetTargetPosition", &PlayerSteer::GetTargetPosition)
        .Method("SetTargetToFootpoint", &PlayerSteer::SetTargetToFootpoint)
        .Method("OnTargetReached", &PlayerSteer::OnTargetReached)
        .Method("OnPathComplete", &PlayerSteer::OnPathComplete)
        .Method("SetEnabled", &PlayerSteer::SetEnabled)
        .Method("SetWalkPath", &PlayerSteer::SetWalkPath)
        .Method("SetFlyPath", &PlayerSteer::SetFlyPath)
        /// (body)
        .Method("SetControllerTarget", &PlayerSteer::SetBody)
        .ReadOnly("SceneObject", &PlayerSteer::GetSceneObject)
        .Field("graphMask", &PlayerSteer::graphMask, kScriptsAndContent)
        /// `onTarget(current: integer, target: integer)`, when a target is set: -1, and the target's grid index.
        .Event("onTarget", &PlayerSteer::onTarget)
        /// `onGridChange(previous: integer, current: integer)`; never raised, kept for the scripts.
        .Event("onGridChange", &PlayerSteer::onGridChange)
        /// `onTargetReached(eventType: integer, target: integer, neighbour: boolean)`, when the target is reached:
        /// the event type, the target's grid index, false.
        .Event("onTargetReached", &PlayerSteer::onTargetReached);
    // GetNearestByGraphMask is static and asks the active graphs, so a caller needs no adapter for
    // it. ChangeCutsceneAStar takes no arguments and is registered as a message, unlike the
    // methods beside it. Content has to fill astarCode before EnableAStar is called, which uses it
    // unchecked; walkPlane may stay empty.
    registry.Class<AStarAdapter, Component>("Velk.AStarAdapter")
        .Static("GetNearestByGraphMask", &AStarAdapter::GetNearestByGraphMask)
        .Method("EnableAStar", &AStarAdapter::EnableAStar)
        .Method("ReScanAStar", &AStarAdapter::ReScanAStar)
        .Message("ChangeCutsceneAStar", &AStarAdapter::ChangeCutsceneAStar)
        .Field("astarCode", &AStarAdapter::astarCode, kScriptsAndContent)
        .Field("walkPlane", &AStarAdapter::walkPlane, kScriptsAndContent);
    // A class of static functions only; there is no instance to construct.
    registry.StaticClass("Velk.PathAgentUtils")
        .Static("OriginalEndModifier", &PathAgentUtils::OriginalEndModifier)
        .Static("SetSeekerStartPointOriginal", &PathAgentUtils::SetSeekerStartPointOriginal)
        .Static("SetSeekerEndClosest", &PathAgentUtils::SetSeekerEndClosest)
        .Static("SetSeekerEndPointToNode", &PathAgentUtils::SetSeekerEndPointToNode)
        .Static("DontUseGravity", &PathAgentUtils::DontUseGravity)
        .Static("AddSimpleSmooth", &PathAgentUtils::AddSimpleSmooth);
}

void BindMovers(Registry& registry) {
    // The tuning values are offered to both scripts and content, but target and velocity, which
    // belong to a move in progress, to scripts alone. SetWalkPath, SetFlyPath and
    // SetControllerTarget carry the same names as on PlayerSteer, though the two classes share no
    // base here beyond what NavAgent brings.
    registry.Class<SimpleMove, Component>("Velk.SimpleMove")
        .Method("Move", &SimpleMove::Move)
        .Method("Stop", &SimpleMove::Stop)
        .Method("SetWalkPath", &SimpleMove::SetWalkPath)
        .Method("SetFlyPath", &SimpleMove::SetFlyPath)
        .Method("SetControllerTarget", &SimpleMove::SetControllerTarget)
        .Method("SetJoystickController", &SimpleMove::SetJoystickController)
        .Field("graphMask", &SimpleMove::graphMask, kScriptsAndContent)
        .Field("gravity", &SimpleMove::gravity, kScriptsAndContent)
        .Field("minSpeed", &SimpleMove::minSpeed, kScriptsAndContent)
        .Field("rotationSpeed", &SimpleMove::rotationSpeed, kScriptsAndContent)
        .Field("slowdownDistance", &SimpleMove::slowdownDistance, kScriptsAndContent)
        .Field("speed", &SimpleMove::speed, kScriptsAndContent)
        .Field("target", &SimpleMove::target, kScripts)
        .Field("velocity", &SimpleMove::velocity, kScripts);
    // GravityMult and Slip can be set in content, whereas UseCurve is for scripts alone.
    registry.Class<CharacterMotor, Component>("Velk.CharacterMotor")
        .Method("Jump", &CharacterMotor::Jump)
        .Method("MoveTo", &CharacterMotor::MoveTo)
        /// Calls `onComplete()` once the destination is reached.
        .Method("MoveToLinearly", &CharacterMotor::MoveToLinearly)
        .Method("Move", &CharacterMotor::Move)
        .Method("SetCurveMotion", &CharacterMotor::SetCurveMotion)
        .Method("MoveByCurve", &CharacterMotor::MoveByCurve)
        .Field("GravityMult", &CharacterMotor::GravityMult, kScriptsAndContent)
        .Field("Slip", &CharacterMotor::Slip, kScriptsAndContent)
        .Field("UseCurve", &CharacterMotor::UseCurve, kScripts);
    // Offers no methods: scripts work it through its two fields.
    registry.Class<Spring, Component>("Velk.Spring")
        .Field("slip", &Spring::slip, kScriptsAndContent)
        .Field("targetPosition", &Spring::targetPosition, kScriptsAndContent);

    using Runner = Parkour::ParkourPlayerController;
    // The outward name spells out the Parkour namespace; the alias only shortens the member
    // pointers below.
    registry
        .Class<Runner, Component>("Velk.Parkour.ParkourPlayerController")
        /// Calls `fn(other: Engine.Collider)` when the runner enters a trigger.
        .Method("AddTriggerEnterListener", &Runner::AddTriggerEnterListener)
        /// Calls `fn(other: Engine.Collider)` when the runner leaves a trigger.
        .Method("AddTriggerExitListener", &Runner::AddTriggerExitListener)
        /// Calls `fn()` at each frame's update.
        .Method("SetUpdateFunc", &Runner::SetUpdateFunc)
        .Method("RemoveListener", &Runner::RemoveListener);

    // One function serves both registrations below. As a static it takes the capsule as its first
    // argument; as a method the capsule is the receiver. SetCenter(capsule, 0, 1, 0) and capsule's
    // own SetCenter(0, 1, 0) thus both set the centre to (0, 1, 0).
    const auto setCenter = [](CharacterCapsule& capsule, float x, float y, float z) { capsule.SetCenter({x, y, z}); };
    /// Sets a character capsule's centre from three numbers.
    registry
        .StaticClass("Velk.CharacterCapsuleExtensions")
        /// (capsule, x, y, z)
        .Static("SetCenter", setCenter);
    // Adds to the capsule's class rather than registering it, so this group defines no outward
    // name for that class.
    registry.Extend<CharacterCapsule>().Method("SetCenter", setCenter);
}

void BindMotion(Registry& registry) {
    // A plain record with no base class: a clip's name and its two curves. Scripts can make one
    // themselves.
    registry.Class<MotionCurve>("Velk.MotionCurve")
        .Constructor<>()
        .Field("clipName", &MotionCurve::clipName, kScriptsAndContent)
        .Field("curveXZ", &MotionCurve::curveXZ, kScriptsAndContent)
        .Field("curveY", &MotionCurve::curveY, kScriptsAndContent);
    // Indexing the object goes to its Table, so scripts can reach an entry without naming the
    // field. Count is read-only because it is computed by a method and has nothing to assign to.
    registry.Class<MotionCurves, Object>("Velk.MotionCurves")
        .Constructor<>()
        .ReadOnly("Count", &MotionCurves::Count)
        .IndexedBy(&MotionCurves::Table)
        .LiveField("Table", &MotionCurves::Table, kScriptsAndContent);

    // Marked for content alone, with no constructor or members offered.
    registry.Class<MotionBehaviour, StateBehaviour>("Velk.MotionBehaviour", kContent);
    using Reset = ResetAnimatorBehaviour;
    // The four parameter lists pair entering and leaving with a single state and with a whole
    // state machine. Class and fields alike are for content, so none of them is offered to
    // scripts.
    registry.Class<Reset, StateBehaviour>("Velk.ResetAnimatorBehaviour", kContent)
        .Field("stateEnterParams", &Reset::stateEnterParams, kContent)
        .Field("stateExitParams", &Reset::stateExitParams, kContent)
        .Field("stateMachineEnterParams", &Reset::stateMachineEnterParams, kContent)
        .Field("stateMachineExitParams", &Reset::stateMachineExitParams, kContent);
}

}  // namespace

// Every class above belongs to exactly one group; a new group takes effect only once it is called
// from here.
void BindSteering(Registry& registry) {
    BindClickToMove(registry);
    BindMovers(registry);
    BindMotion(registry);
}

}  // namespace Velk
