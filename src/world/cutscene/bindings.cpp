/*
 * Publishes the cutscene camera classes to scripts and content through the registry: the base
 * move, then the roam, the close-up and the cut that name it as their base, then the manager that
 * plays them. Each entry pairs a quoted name with a C++ member. Scripts and content refer to the
 * quoted name, so renaming a member in C++ must leave its string as it is. Nothing here plays a
 * move; the functions only describe types to the registry they are given.
 */
#include "world/cutscene/bindings.h"

#include "platform/binding/registry.h"
#include "world/cutscene/camera_animation_manager.h"
#include "world/cutscene/camera_closeup.h"
#include "world/cutscene/camera_cut.h"
#include "world/cutscene/camera_roam.h"

namespace Velk::Cutscene {

using namespace Engine;

namespace {

// The usual access for fields here. The exceptions are `onParamChanged`, which is for scripts
// alone, and `CRSpline`, which is for content alone.
constexpr Access kBoth = kScriptsAndContent;
using Move = CameraAnimationBase;

void BindMoveBase(Registry& registry) {
    using Type = CameraAnimationType;
    /// The kinds of camera move in a cutscene: a roam, a close-up, and the base of both.
    registry.Enum<Type>("Velk.Cutscene.CameraAnimationType",
                        {{"CAT_ROAM", Type::CAT_ROAM}, {"CAT_CLOSE", Type::CAT_CLOSE}, {"CAT_BASE", Type::CAT_BASE}});
    // `Percent` is bound like a property, yet reading it advances the move's clock. At a play
    // speed of 1 and a frame of 0.02 seconds, one read besides the move's own `Update` makes the
    // clock gain 0.04. The fade alphas and `DrawGizmo` are virtual, so these pointers to the
    // base's members still reach a derived move's override.
    registry.Class<Move, Component>("Velk.Cutscene.CameraAnimationBase")
        .Field("TYPE", &Move::TYPE, kBoth)
        .Field("duration", &Move::duration, kBoth)
        .Field("startTime", &Move::startTime, kBoth)
        .Field("targetCamera", &Move::targetCamera, kBoth)
        .Field("strId", &Move::strId, kBoth)
        .Field("strDes", &Move::strDes, kBoth)
        .Field("currEditTime", &Move::currEditTime, kBoth)
        .Field("fStartDelay", &Move::fStartDelay, kBoth)
        .Field("fEndDelay", &Move::fEndDelay, kBoth)
        .Field("bIsStartFade", &Move::bIsStartFade, kBoth)
        .Field("bIsEndFade", &Move::bIsEndFade, kBoth)
        .Field("clrStart", &Move::clrStart, kBoth)
        .Field("clrEnd", &Move::clrEnd, kBoth)
        .ReadOnly("IsDone", &Move::IsDone)
        .ReadOnly("Percent", &Move::Percent)
        .ReadOnly("StartFadeAlpha", &Move::StartFadeAlpha)
        .ReadOnly("EndFadeAlpha", &Move::EndFadeAlpha)
        .Method("Play", &Move::Play, Defaults(0.0f, false))
        .Method("Stop", &Move::Stop)
        .Method("SetTargetCamera", &Move::SetTargetCamera)
        .Method("DrawGizmo", &Move::DrawGizmo);
}

void BindMoves(Registry& registry) {
    // Registers the type by itself, with no fields or methods.
    registry.Class<CRSpline>("Velk.Cutscene.CRSpline", kContent);
    registry.Class<CameraRoam, Move>("Velk.Cutscene.CameraRoam")
        .LiveField("posNode", &CameraRoam::posNode, kBoth)
        .LiveField("rotNode", &CameraRoam::rotNode, kBoth)
        .Field("autoRotation", &CameraRoam::autoRotation, kBoth)
        .Field("isOppositePath", &CameraRoam::isOppositePath, kBoth)
        /// `onParamChanged()`; kept for the scripts, and never called.
        .Field("onParamChanged", &CameraRoam::onParamChanged, kScripts)
        .Method("Init", &CameraRoam::Init)
        .Method("Copy", &CameraRoam::Copy)
        .Method("GenerateEidtorCRSpline", &CameraRoam::GenerateEidtorCRSpline)
        .Method("GetAllPosNode", &CameraRoam::GetAllPosNode)
        .Method("GetAllRotNode", &CameraRoam::GetAllRotNode);
    // `CloseUpCamera` calls `SetParent` before `Init`; a script that builds a close-up itself can
    // keep to that order.
    registry.Class<CameraCloseup, Move>("Velk.Cutscene.CameraCloseup")
        .Field("cameraDisS", &CameraCloseup::cameraDisS, kBoth)
        .Field("cameraDisE", &CameraCloseup::cameraDisE, kBoth)
        .Field("lookAtS", &CameraCloseup::lookAtS, kBoth)
        .Field("lookAtE", &CameraCloseup::lookAtE, kBoth)
        .Field("cameraAngleS", &CameraCloseup::cameraAngleS, kBoth)
        .Field("cameraAngleE", &CameraCloseup::cameraAngleE, kBoth)
        /// `onParamChanged()`; kept for the scripts, and never called.
        .Field("onParamChanged", &CameraCloseup::onParamChanged, kScripts)
        .Method("Init", &CameraCloseup::Init)
        .Method("UpdateCamera", &CameraCloseup::UpdateCamera)
        .Method("SetParent", &CameraCloseup::SetParent);
    // A cut has no `Init` here: its lists are filled directly, as the manager does, with one entry
    // of `lookList` for each of `posList`. The looks are quaternions, while `CutCameraEuler` takes
    // angles and converts them.
    registry.Class<CameraCut, Move>("Velk.Cutscene.CameraCut")
        .LiveField("posList", &CameraCut::posList, kBoth)
        .LiveField("lookList", &CameraCut::lookList, kBoth)
        .Field("cutTime", &CameraCut::cutTime, kBoth)
        .Method("UpdateCamera", &CameraCut::UpdateCamera);
}

void BindManager(Registry& registry) {
    using Manager = CameraAnimationManager;
    // Fills the last two parameters, `eve` and `startTime`, when a script leaves them out. The
    // three methods that share it all end with this pair, in this order, so a change to one
    // signature needs its own defaults.
    const std::vector<Value> noEventFromTheStart = Defaults(nullptr, 0.0f);
    // The static fields belong to `Playback`, not to a manager, so a script that sets `PlaySpeed`
    // here changes the pace of moves and shakes alike. `Shacking` is a step, not a query: each
    // call moves a running shake on by a frame, in addition to the manager's own `LateUpdate`.
    registry.Class<Manager, Component>("Velk.Cutscene.CameraAnimationManager")
        .StaticField("IsPlayingAnimaion", &Playback::IsPlayingAnimaion)
        .StaticField("IsAnimaionPause", &Playback::IsAnimaionPause)
        .StaticField("PlaySpeed", &Playback::PlaySpeed)
        .ReadOnly("CurrentAnimation", &Manager::CurrentAnimation)
        /// Calls `eve()` once the camera's move has ended.
        .Method("RoamCamera", &Manager::RoamCamera, noEventFromTheStart)
        /// Calls `eve()` once the close-up has ended.
        .Method("CloseUpCamera", &Manager::CloseUpCamera, noEventFromTheStart)
        /// Calls `eve()` once the last cut has been shown.
        .Method("CutCameraEuler", &Manager::CutCameraEuler, noEventFromTheStart)
        /// Calls `eve()` once the shake has ended.
        .Method("PlayShake", &Manager::PlayShake, Defaults(nullptr))
        .Method("Shacking", &Manager::Shacking)
        .Method("PauseAnimation", &Manager::PauseAnimation)
        .Method("SetPlaySpeed", &Manager::SetPlaySpeed)
        .Method("StopCurrent", &Manager::StopCurrent, Defaults(false))
        .Method("StopAll", &Manager::StopAll)
        .Method("ExitPlayingAnimaion", &Manager::ExitPlayingAnimaion);
}

}  // namespace

void BindCutsceneCameras(Registry& registry) {
    BindMoveBase(registry);
    BindMoves(registry);
    BindManager(registry);
}

}  // namespace Velk::Cutscene
