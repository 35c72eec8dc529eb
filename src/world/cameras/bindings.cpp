/*
 * Registers the camera classes, their enums and members under the names that scripts and content
 * use. BindWorldCameras runs one function for each group, and each of these declares its types on
 * the shared registry through chains of builder calls. The common bases of the follow cameras come
 * first, and within a group a base precedes the classes that name it. Field lists that several
 * classes share are templates, handed to the builder through With. Where a script's call does not
 * fit the C++ method, a small adapter stands between them.
 */
#include "world/cameras/bindings.h"

#include "core/scene/attach.h"
#include "platform/binding/registry.h"
#include "world/cameras/blend_settings.h"
#include "world/cameras/camera_effect_mgr.h"
#include "world/cameras/camera_follow.h"
#include "world/cameras/follow_drivers.h"
#include "world/cameras/look_at.h"
#include "world/cameras/obstacle_change_layer.h"
#include "world/cameras/simple_rpg_camera.h"

namespace Velk {

using namespace Engine;
using Cameras::FollowArg;
using Cameras::FollowCamera;
using Cameras::Shaker;

namespace {

// For members open to both sides; one marked kScripts or kContent is open to that side only.
constexpr Access kBoth = kScriptsAndContent;

// The ten settings that CameraAdjuster and SimpleRpgCamera have in common. A field added here must
// exist in both classes, or the build fails. The access is a template argument because With is
// given the bare function, which leaves no place to pass it.
template <class T, Access kAccess>
void DragFields(ClassBuilder<T>& builder) {
    builder.Field("MinSarAmassOffset", &T::MinSarAmassOffset, kAccess)
        .Field("PitchSpeed", &T::PitchSpeed, kAccess)
        .Field("YawSpeed", &T::YawSpeed, kAccess)
        .Field("PitchSpeedWin", &T::PitchSpeedWin, kAccess)
        .Field("YawSpeedWin", &T::YawSpeedWin, kAccess)
        .Field("FovSpeed", &T::FovSpeed, kAccess)
        .Field("MaxPitchAngle", &T::MaxPitchAngle, kAccess)
        .Field("MinPitchAngle", &T::MinPitchAngle, kAccess)
        .Field("MaxFov", &T::MaxFov, kAccess)
        .Field("MinFov", &T::MinFov, kAccess);
}

// The view values that FollowArg shares with the drivers. FollowArg opens them to scripts and the
// drivers to content, so the caller chooses the access.
template <class T, Access kAccess>
void FollowFields(ClassBuilder<T>& builder) {
    builder.Field("yawAngle", &T::yawAngle, kAccess)
        .Field("pitchAngle", &T::pitchAngle, kAccess)
        .Field("dist", &T::dist, kAccess)
        .Field("fov", &T::fov, kAccess);
}

// Declares a component whose follow values are set in content. It hands the builder back so that
// the caller can chain the fields that only this driver has, as is done for "pivotTransform".
template <class T>
ClassBuilder<T> DeclareDriver(Registry& registry, std::string_view name) {
    auto builder = registry.Class<T, Component>(name, kContent).With(FollowFields<T, kContent>);
    // Only "focusTransform" is tested for, so a driver that has it must have "focusYOffset" too,
    // or the build fails. For a driver without it the branch is dropped, and neither field is
    // registered.
    if constexpr (requires { &T::focusTransform; }) {
        builder.Field("focusTransform", &T::focusTransform, kContent).Field("focusYOffset", &T::focusYOffset, kContent);
    }
    return builder;
}

// Declares what both families of follow cameras build on: BindFrameworkFollow and BindGameFollow
// name FollowArg, Shaker and FollowCamera as bases, and this runs ahead of them.
void BindFollowCore(Registry& registry) {
    // The strings are what a script spells out, so changing one breaks the scripts that use it,
    // even where the C++ name stays the same.
    registry.Enum<ShakeMode>("Framework.ShakeMode", {{"Sphere", ShakeMode::Sphere},
                                                     {"Horizonal", ShakeMode::Horizonal},
                                                     {"Vertical", ShakeMode::Vertical},
                                                     {"Screen", ShakeMode::Screen}});
    // "focusPos" stands outside FollowFields because the drivers share that list and need not have
    // such a member.
    registry.Class<FollowArg>("Cameras.FollowArg", kContent)
        .With(FollowFields<FollowArg, kScripts>)
        .Field("focusPos", &FollowArg::focusPos, kScripts)
        .Method("Copy", &FollowArg::Copy)
        .Method("IsEqual", &FollowArg::IsEqual)
        .Method("SetFocusPos", &FollowArg::SetFocusPos);
    registry.Class<Shaker>("Cameras.Shaker", kContent)
        .Method("Shake", &Shaker::Shake)
        .Method("StepOffset", &Shaker::StepOffset)
        .Method("isShaking", &Shaker::isShaking)
        .Method("Clear", &Shaker::Clear)
        .Method("SetCameraTransform", &Shaker::SetCameraTransform)
        .ReadOnly("offset", &Shaker::Offset);
    registry.Class<FollowCamera, Component>("Cameras.FollowCamera", kContent)
        .ReadOnly("toArg", &FollowCamera::toArg)
        .ReadOnly("curArg", &FollowCamera::curArg)
        .ReadOnly("shaker", &FollowCamera::shaker)
        .Method("ApplyDirectly", &FollowCamera::ApplyDirectly);
}

// Declares the Framework follow cameras with their argument, shake and drivers. Several class
// names return in BindGameFollow for other types, so the prefix of the registered name tells a
// script which one it gets.
void BindFrameworkFollow(Registry& registry) {
    using Base = Framework::CameraFollowBase;
    using Curve = Framework::CameraCurveFollow;
    using CurveDriver = Framework::CameraCurveFollowForEditor;
    registry.Class<Framework::CameraFollowArg, FollowArg>("Framework.CameraFollowArg").Constructor<>();
    registry.Class<Framework::CameraShake, Shaker>("Framework.CameraShake").Constructor<>();
    // "SmoothLag" is a property and not a field, so that a script's write goes through
    // SetSmoothLag.
    registry.Class<Base, FollowCamera>("Framework.CameraFollowBase")
        .Property("SmoothLag", &Base::SmoothLag, &Base::SetSmoothLag, kScripts)
        .Method("SetAutoFocusTransfrom", &Base::SetAutoFocusTransfrom)
        .Method("ClearAutoFocusTransform", &Base::ClearAutoFocusTransform);
    registry.Class<Framework::CameraMmoFollow, Base>("Framework.CameraMmoFollow").With(Framework::kGet);
    registry.Class<Curve, Base>("Framework.CameraCurveFollow")
        .With(Framework::kGet)
        .Method("SetPivot", &Curve::SetPivot);
    DeclareDriver<Framework::CameraMmoFollowForEditor>(registry, "Framework.CameraMmoFollowForEditor");
    DeclareDriver<CurveDriver>(registry, "Framework.CameraCurveFollowForEditor")
        .Field("pivotTransform", &CurveDriver::pivotTransform, kContent);
}

// Declares the second family of follow cameras. Without a qualifier, names such as CameraFollowArg
// and CameraShake mean other types here than those that BindFrameworkFollow takes from Framework.
void BindGameFollow(Registry& registry) {
    registry.Class<CameraFollowArg, FollowArg>("Velk.CameraFollowArg").Constructor<>();
    registry.Class<CameraShake, Shaker>("Velk.CameraShake", kContent);
    registry.Class<CameraFollowBase, FollowCamera>("Velk.CameraFollowBase")
        .ReadOnly("adjustArg", &CameraFollowBase::adjustArg)
        .ReadOnly("CameraAdjuster", &CameraFollowBase::Adjuster)
        .Field("isAdjust", &CameraFollowBase::isAdjust, kBoth);
    registry.Class<CameraMmoFollow, CameraFollowBase>("Velk.CameraMmoFollow")
        .Method("SetDefaultCameraTransition", &CameraMmoFollow::SetDefaultCameraTransition)
        .Method("SetCameraTransition", &CameraMmoFollow::SetCameraTransition)
        .Method("SetCameraTransitionWithTarget", &CameraMmoFollow::SetCameraTransitionWithTarget)
        .Method("ForceCancelForceTarget", &CameraMmoFollow::ForceCancelForceTarget)
        .Method("Shake", &CameraMmoFollow::Shake)
        .Method("SetAdjusterEnable", &CameraMmoFollow::SetAdjusterEnable)
        /// Calls `handler()` each time the adjuster has moved the camera.
        .Method("SetAdjustHandler", &CameraMmoFollow::SetAdjustHandler);
    // The constructor takes a reference, so a script has to pass the follow camera that the
    // adjuster belongs to. The class is not declared as a component, and its settings are open to
    // scripts alone.
    registry.Class<CameraAdjuster>("Velk.CameraAdjuster")
        .Constructor<CameraFollowBase&>()
        .With(DragFields<CameraAdjuster, kScripts>)
        .Method("SetEnable", &CameraAdjuster::SetEnable)
        /// Calls `handler()` each time the adjuster has moved the camera.
        .Method("SetCameraAdjustHandler", &CameraAdjuster::SetCameraAdjustHandler);
    DeclareDriver<CameraMmoFollowForEditor>(registry, "Velk.CameraMmoFollowForEditor")
        .Field("role", &CameraMmoFollowForEditor::role, kContent)
        .Field("mount", &CameraMmoFollowForEditor::mount, kContent);
}

// Declares the orbit camera and the modifiers that clamp a focal point. ClampFocalPoint is
// registered on the base alone; the box adds its six limits and gets the method from there.
void BindOrbitCamera(Registry& registry) {
    using Box = SimpleRpgCameraModifier;
    registry.Class<CameraModifyer, Component>("Velk.CameraModifyer")
        .Method("ClampFocalPoint", &CameraModifyer::ClampFocalPoint);
    registry.Class<Box, CameraModifyer>("Velk.SimpleRpgCameraModifier")
        .Field("minX", &Box::minX, kBoth)
        .Field("maxX", &Box::maxX, kBoth)
        .Field("minY", &Box::minY, kBoth)
        .Field("maxY", &Box::maxY, kBoth)
        .Field("minZ", &Box::minZ, kBoth)
        .Field("maxZ", &Box::maxZ, kBoth);

    using Orbit = SimpleRpgCamera;
    // These settings carry the same names as CameraAdjuster's, but here content can set them too.
    registry.Class<Orbit, Component>("Velk.SimpleRpgCamera")
        .With(DragFields<Orbit, kBoth>)
        .Field("target", &Orbit::target, kBoth)
        .Field("distance", &Orbit::distance, kBoth)
        .Field("zoomSmoothing", &Orbit::zoomSmoothing, kBoth)
        .Field("targetTag", &Orbit::targetTag, kBoth)
        .Field("targetOffset", &Orbit::targetOffset, kBoth)
        .Field("smoothOffset", &Orbit::smoothOffset, kBoth)
        .Field("relativeOffset", &Orbit::relativeOffset, kBoth)
        .Field("useTargetAxis", &Orbit::useTargetAxis, kBoth)
        .Field("rotationSmoothing", &Orbit::rotationSmoothing, kBoth)
        .Field("returnSmoothing", &Orbit::returnSmoothing, kBoth)
        .Field("returnDelay", &Orbit::returnDelay, kBoth)
        .Field("originRotation", &Orbit::originRotation, kBoth)
        .Field("returnToOrigin", &Orbit::returnToOrigin, kBoth)
        .Field("collisionAlphaLayers", &Orbit::collisionAlphaLayers, kBoth)
        .Field("collisionAlpha", &Orbit::collisionAlpha, kBoth)
        .Field("collisionFadeSpeed", &Orbit::collisionFadeSpeed, kBoth)
        .Field("shaderColorId", &Orbit::shaderColorId, kBoth)
        .Field("needSmoothChangeTarget", &Orbit::needSmoothChangeTarget, kBoth)
        .Field("targetSmoothing", &Orbit::targetSmoothing, kBoth)
        .Method("EnableRotationChange", &Orbit::EnableRotationChange)
        .Method("DisableRotationChange", &Orbit::DisableRotationChange)
        .Method("MoveToTarget", &Orbit::MoveToTarget)
        .Method("SetCameraAngle", &Orbit::SetCameraAngle)
        .Method("SetCameraAngleX", &Orbit::SetCameraAngleX)
        .Method("SetCameraAngleY", &Orbit::SetCameraAngleY)
        .Method("SetCameraPitchAngleLimit", &Orbit::SetCameraPitchAngleLimit);
}

// Declares a component with both plain fields and setters. "height", "right" and "dist" can be
// written either way, but a write to the field changes the member alone and does not run
// SetHeight, SetRight or SetDist.
void BindCameraFollow(Registry& registry) {
    registry.Class<CameraFollow, Component>("Velk.CameraFollow")
        .Field("target", &CameraFollow::target, kBoth)
        .Field("min", &CameraFollow::min, kBoth)
        .Field("max", &CameraFollow::max, kBoth)
        .Field("paramModel", &CameraFollow::paramModel, kBoth)
        .Field("angleX", &CameraFollow::angleX, kBoth)
        .Field("angleY", &CameraFollow::angleY, kBoth)
        .Field("dist", &CameraFollow::dist, kBoth)
        .Field("height", &CameraFollow::height, kBoth)
        .Field("right", &CameraFollow::right, kBoth)
        .Field("desiredDistance", &CameraFollow::desiredDistance, kBoth)
        .Method("SetParamModel", &CameraFollow::SetParamModel)
        .Method("SetEditorMode", &CameraFollow::SetEditorMode)
        .Method("SetHeight", &CameraFollow::SetHeight)
        .Method("SetRight", &CameraFollow::SetRight)
        .Method("SetDist", &CameraFollow::SetDist)
        .Method("SetAngle", &CameraFollow::SetAngle)
        .Method("BackupDefaultPos", &CameraFollow::BackupDefaultPos);
}

// Declares two components that build on none of the other camera classes. LookAt's fields are open
// to content only, those of ObstacleChangeLayer to scripts as well.
void BindViewHelpers(Registry& registry) {
    registry.Class<ObstacleChangeLayer, Component>("Velk.ObstacleChangeLayer")
        .Field("targetPos", &ObstacleChangeLayer::targetPos, kBoth)
        .Field("height", &ObstacleChangeLayer::height, kBoth)
        .Field("distance", &ObstacleChangeLayer::distance, kBoth)
        .Field("rayCastLayer", &ObstacleChangeLayer::rayCastLayer, kBoth)
        .Field("obstacleLayer", &ObstacleChangeLayer::obstacleLayer, kBoth)
        .Field("targetLayer", &ObstacleChangeLayer::targetLayer, kBoth)
        .Method("UpdateRayCastHit", &ObstacleChangeLayer::UpdateRayCastHit);
    registry.Class<LookAt, Component>("Velk.LookAt", kContent)
        .Field("target", &LookAt::target, kContent)
        .Field("lockY", &LookAt::lockY, kContent);
}

using FadeTimes = std::optional<std::vector<float>>;

// Takes the manager as its first parameter and so can be registered like a method. Times that the
// script leaves out reach CutCamera as an empty list.
void FadeToColor(CameraEffectMgr& self, Color color, FadeTimes times, CameraEffectTypes type, Callback<> callback) {
    self.CutCamera(color, times.value_or(std::vector<float>()), type, std::move(callback));
}

// The same fade with the color as four numbers: 0.5, 0, 0, 1 becomes the color {0.5, 0, 0, 1}.
// Going through FadeToColor keeps the treatment of missing times the same in both forms.
void FadeToChannels(CameraEffectMgr& self, float r, float g, float b, float a, FadeTimes times, CameraEffectTypes type,
                    Callback<> callback) {
    FadeToColor(self, {r, g, b, a}, std::move(times), type, std::move(callback));
}

// Declares the fades. Both adapters are registered as "CutCamera", and the arguments tell them
// apart: a color in one, four numbers in the other. Defaults(nullptr) lets a script leave out the
// callback, which is the last parameter of both.
void BindEffectManager(Registry& registry) {
    registry.Enum<CameraEffectTypes>("Velk.CameraEffectTypes", {{"CameraFadeGUI", CameraEffectTypes::CameraFadeGUI}});
    registry.Class<CameraEffectConfig>("Velk.CameraEffectConfig")
        .Constructor<>()
        .Field("cameraEffectType", &CameraEffectConfig::cameraEffectType, kScripts)
        .Field("color", &CameraEffectConfig::color, kScripts)
        .LiveField("times", &CameraEffectConfig::times, kScripts);
    registry
        .Class<CameraEffectMgr, Component>("Velk.CameraEffectMgr")
        /// Calls `callback()` once the fade has run its course.
        .Method("CutCamera", &FadeToColor, Defaults(nullptr))
        .Method("CutCamera", &FadeToChannels, Defaults(nullptr))
        .Method("SetRadialBlur", &CameraEffectMgr::SetRadialBlur);
}

// Declares the blend settings from the inside out: the mode of one camera, the pair of modes, the
// named preset, and then the component that holds them.
void BindBlendSettings(Registry& registry) {
    using Single = BlendSettings::SingleCameraMode;
    using All = BlendSettings::AllCameraMode;
    using Setting = BlendSettings::Setting;
    /// What a blend sets on one camera while it runs: whether it is on, what it clears to, its layers and depth.
    registry.Class<Single>("Velk.BlendSettings.SingleCameraMode", kContent)
        .Field("camera", &Single::camera, kBoth)
        .Field("cameraEnable", &Single::cameraEnable, kBoth)
        .Field("clearFlags", &Single::clearFlags, kBoth)
        .Field("color", &Single::color, kBoth)
        .Field("layers", &Single::layers, kBoth)
        .Field("depth", &Single::depth, kBoth);
    /// What a blend sets on the main camera and on its child cameras.
    registry.Class<All>("Velk.BlendSettings.AllCameraMode", kContent)
        .Field("mainCameraMode", &All::mainCameraMode, kBoth)
        .Field("childCameraMode", &All::childCameraMode, kBoth);
    /// One named blend: its camera mode, its texture and the curve of its amount over time.
    registry.Class<Setting>("Velk.BlendSettings.Setting", kContent)
        .Field("name", &Setting::name, kBoth)
        .Field("mode", &Setting::mode, kBoth)
        .Field("texture", &Setting::texture, kBoth)
        .Field("amountCurve", &Setting::amountCurve, kBoth);
    // The lambda lets a script call "PlayCameraEffect" without a name, which stops the running
    // effect and starts none. An extra "Update" does not speed an effect up, since the amount
    // comes from the time since its start and not from a count of calls.
    registry.Class<BlendSettings, Component>("Velk.BlendSettings")
        .Field("noCameraEffectMode", &BlendSettings::noCameraEffectMode, kBoth)
        .Field("withCameraEffectMode", &BlendSettings::withCameraEffectMode, kBoth)
        .LiveField("settings", &BlendSettings::settings, kBoth)
        .Method("PlayCameraEffect",
                [](BlendSettings& self, std::optional<std::string> name) { self.PlayCameraEffect(name.value_or("")); })
        .Method("Update", &BlendSettings::Update);
}

}  // namespace

// A new group needs its call here, or its classes stay unknown to the registry. One whose bases
// are declared in another group belongs after that group.
void BindWorldCameras(Registry& registry) {
    BindFollowCore(registry);
    BindFrameworkFollow(registry);
    BindGameFollow(registry);
    BindOrbitCamera(registry);
    BindCameraFollow(registry);
    BindViewHelpers(registry);
    BindEffectManager(registry);
    BindBlendSettings(registry);
}

}  // namespace Velk
