/*
 * Tells the engine's registry which components content may hold, under what names, and which of
 * their members it may set. Each Declare function covers one group, and BindArtistComponents runs
 * them all. An entry pairs a string with a C++ type or member pointer, so removing a member breaks
 * the build here, while a member without an entry is simply not registered. Everything is marked
 * kContent, which keeps it from the scripts. Within a group, enums come before the class that
 * declares them, and a base before the classes derived from it.
 */
#include "media/tools/bindings.h"

#include "media/tools/render_queues.h"
#include "media/tools/scenery/animation_restarters.h"
#include "media/tools/scenery/material_animators.h"
#include "media/tools/scenery/oscillators.h"
#include "media/tools/scenery/steady_motion.h"
#include "platform/animation/animator.h"
#include "platform/binding/registry.h"

namespace Framework {

using namespace Engine;

namespace {

void DeclareSteadyMotion(Registry& registry) {
    // The string is the registered name and stands apart from the C++ one. The class or its
    // members can be renamed in C++ as long as the strings are left as they are; the same holds
    // for the entries below.
    registry.Class<FixedWorldRotation_ForArtist, Component>("Framework.FixedWorldRotation_ForArtist", kContent)
        .Field("runInPlayingMode", &FixedWorldRotation_ForArtist::runInPlayingMode, kContent)
        .Field("xRotation", &FixedWorldRotation_ForArtist::xRotation, kContent)
        .Field("yRotation", &FixedWorldRotation_ForArtist::yRotation, kContent)
        .Field("zRotation", &FixedWorldRotation_ForArtist::zRotation, kContent);
    registry.Class<RotateThis_ForArtist, Component>("Framework.RotateThis_ForArtist", kContent)
        .Field("rotationSpeedX", &RotateThis_ForArtist::rotationSpeedX, kContent)
        .Field("rotationSpeedY", &RotateThis_ForArtist::rotationSpeedY, kContent)
        .Field("rotationSpeedZ", &RotateThis_ForArtist::rotationSpeedZ, kContent)
        .Field("delayTime", &RotateThis_ForArtist::delayTime, kContent)
        .Field("offset", &RotateThis_ForArtist::offset, kContent)
        .Field("isOffsetRandom", &RotateThis_ForArtist::isOffsetRandom, kContent);
    registry.Class<MoveThis_ForArtist, Component>("Framework.MoveThis_ForArtist", kContent)
        .Field("translationSpeedX", &MoveThis_ForArtist::translationSpeedX, kContent)
        .Field("translationSpeedY", &MoveThis_ForArtist::translationSpeedY, kContent)
        .Field("translationSpeedZ", &MoveThis_ForArtist::translationSpeedZ, kContent)
        .Field("isLocalSpace", &MoveThis_ForArtist::isLocalSpace, kContent)
        .Field("delayTime", &MoveThis_ForArtist::delayTime, kContent);

    using FollowMode = LookAtCamera_ForArtist::FollowMode;
    // The enum is nested in its component, so its registered name is the owner's name, a dot and
    // its own. Each text is tied to an enumerator and not to a number, and an enumerator added in
    // C++ needs a pair here to get a name.
    registry.Enum<FollowMode>(
        "Framework.LookAtCamera_ForArtist.FollowMode",
        {{"Billboard", FollowMode::Billboard}, {"XZ_Y", FollowMode::XZ_Y}, {"YZ_X", FollowMode::YZ_X}}, kContent);
    registry.Class<LookAtCamera_ForArtist, Component>("Framework.LookAtCamera_ForArtist", kContent)
        .Field("offsetDegree", &LookAtCamera_ForArtist::offsetDegree, kContent)
        .Field("followMode", &LookAtCamera_ForArtist::followMode, kContent);
}

void DeclareCurveOscillators(Registry& registry) {
    using Direct = SceneFloatRotate_ForArtist::Direct;
    registry.Enum<Direct>("Framework.SceneFloatRotate_ForArtist.Direct",
                          {{"x", Direct::x}, {"y", Direct::y}, {"z", Direct::z}}, kContent);
    registry.Class<SceneFloatRotate_ForArtist, Component>("Framework.SceneFloatRotate_ForArtist", kContent)
        .Field("direct", &SceneFloatRotate_ForArtist::direct, kContent)
        .Field("curve", &SceneFloatRotate_ForArtist::curve, kContent)
        .Field("endAngle", &SceneFloatRotate_ForArtist::endAngle, kContent)
        .Field("speed", &SceneFloatRotate_ForArtist::speed, kContent)
        .Field("speedRandom", &SceneFloatRotate_ForArtist::speedRandom, kContent);

    using VibrateDirection = SceneVibrate::VibrateDirection;
    // SceneVibrate and its enum carry no "Framework." prefix: registered names are spelled out by
    // hand, not taken from a namespace. Adding the prefix for uniformity would give both types
    // another registered name.
    registry.Enum<VibrateDirection>(
        "SceneVibrate.VibrateDirection",
        {{"X", VibrateDirection::X}, {"Y", VibrateDirection::Y}, {"Z", VibrateDirection::Z}}, kContent);
    registry.Class<SceneVibrate, Component>("SceneVibrate", kContent)
        .Field("direct", &SceneVibrate::direct, kContent)
        .Field("curve", &SceneVibrate::curve, kContent)
        .Field("unitLength", &SceneVibrate::unitLength, kContent)
        .Field("speed", &SceneVibrate::speed, kContent)
        .Field("isLocal", &SceneVibrate::isLocal, kContent);
}

void DeclareVibrators(Registry& registry) {
    using Direction = AxisVibrator::Direction;
    using MyWrapMode = AxisVibrator::MyWrapMode;
    registry.Enum<Direction>("Framework.AxisVibrator.Direction",
                             {{"x", Direction::x}, {"y", Direction::y}, {"z", Direction::z}}, kContent);
    registry.Enum<MyWrapMode>("Framework.AxisVibrator.MyWrapMode",
                              {{"PingPong", MyWrapMode::PingPong}, {"Loop", MyWrapMode::Loop}}, kContent);
    // direction, Wrap and speed are entered here and not again for the derived classes. Keep this
    // entry ahead of theirs, since they name AxisVibrator as their base.
    registry.Class<AxisVibrator, Component>("Framework.AxisVibrator", kContent)
        .Field("direction", &AxisVibrator::direction, kContent)
        .Field("Wrap", &AxisVibrator::Wrap, kContent)
        .Field("speed", &AxisVibrator::speed, kContent);
    // The second template argument is AxisVibrator and not Component, so the chain to Component
    // runs through the entry above. Only what this class adds is listed; in C++ a pointer to an
    // inherited member has the base's type anyway.
    registry.Class<VibrateInWorld_ForArtist, AxisVibrator>("Framework.VibrateInWorld_ForArtist", kContent)
        .Field("RangeUp", &VibrateInWorld_ForArtist::RangeUp, kContent)
        .Field("RangeDown", &VibrateInWorld_ForArtist::RangeDown, kContent);
    // curve and useCurve are separate entries, so content can keep a curve while useCurve is off.
    // In the same way it can carry an offset together with isOffsetRandom.
    registry.Class<VibrateThis_ForArtist, AxisVibrator>("Framework.VibrateThis_ForArtist", kContent)
        .Field("curve", &VibrateThis_ForArtist::curve, kContent)
        .Field("useCurve", &VibrateThis_ForArtist::useCurve, kContent)
        .Field("offset", &VibrateThis_ForArtist::offset, kContent)
        .Field("RightLength", &VibrateThis_ForArtist::RightLength, kContent)
        .Field("LeftLength", &VibrateThis_ForArtist::LeftLength, kContent)
        .Field("isOffsetRandom", &VibrateThis_ForArtist::isOffsetRandom, kContent);
}

void DeclareAnimators(Registry& registry) {
    registry.Class<FrameAnimator_ForArtist, Component>("Framework.FrameAnimator_ForArtist", kContent)
        .Field("column", &FrameAnimator_ForArtist::column, kContent)
        .Field("row", &FrameAnimator_ForArtist::row, kContent)
        .Field("fps", &FrameAnimator_ForArtist::fps, kContent)
        .Field("isLoop", &FrameAnimator_ForArtist::isLoop, kContent)
        .Field("playTimes", &FrameAnimator_ForArtist::playTimes, kContent)
        .Field("delayTime", &FrameAnimator_ForArtist::delayTime, kContent);
    // The spelling is mixed, scrollSpeed_X beside isOffsetXRandom, and each string repeats its
    // member letter for letter. The compiler checks the member pointer but not the string, so a
    // slip in the string still builds.
    registry.Class<ScrollMaterialUV_ForArtist, Component>("Framework.ScrollMaterialUV_ForArtist", kContent)
        .Field("scrollSpeed_X", &ScrollMaterialUV_ForArtist::scrollSpeed_X, kContent)
        .Field("scrollSpeed_Y", &ScrollMaterialUV_ForArtist::scrollSpeed_Y, kContent)
        .Field("Random_X", &ScrollMaterialUV_ForArtist::Random_X, kContent)
        .Field("Random_Y", &ScrollMaterialUV_ForArtist::Random_Y, kContent)
        .Field("isOffsetXRandom", &ScrollMaterialUV_ForArtist::isOffsetXRandom, kContent)
        .Field("isOffsetYRandom", &ScrollMaterialUV_ForArtist::isOffsetYRandom, kContent);
    registry.Class<ShiftMaterialColor_ForArtist, Component>("Framework.ShiftMaterialColor_ForArtist", kContent)
        .Field("curve", &ShiftMaterialColor_ForArtist::curve, kContent)
        .Field("h0", &ShiftMaterialColor_ForArtist::h0, kContent)
        .Field("h1", &ShiftMaterialColor_ForArtist::h1, kContent)
        .Field("s0", &ShiftMaterialColor_ForArtist::s0, kContent)
        .Field("s1", &ShiftMaterialColor_ForArtist::s1, kContent)
        .Field("v", &ShiftMaterialColor_ForArtist::v, kContent)
        .Field("a0", &ShiftMaterialColor_ForArtist::a0, kContent)
        .Field("a1", &ShiftMaterialColor_ForArtist::a1, kContent)
        .Field("offsetTime", &ShiftMaterialColor_ForArtist::offsetTime, kContent)
        .Field("randomTime", &ShiftMaterialColor_ForArtist::randomTime, kContent);
    // There are no fields to set, but the entry is still needed for content to name the component.
    registry.Class<AnimationRandomDelay_ForArtist, Component>("Framework.AnimationRandomDelay_ForArtist", kContent);
    registry.Class<EnableRestartAnimation_ForArtist, Component>("EnableRestartAnimation_ForArtist", kContent)
        .Field("animators", &EnableRestartAnimation_ForArtist::animators, kContent);
}

void DeclareRenderQueues(Registry& registry) {
    registry.Class<RenderQueueModifier_ForArtist, Component>("Framework.RenderQueueModifier_ForArtist", kContent)
        .Field("renderQueue", &RenderQueueModifier_ForArtist::renderQueue, kContent)
        .Field("shareID", &RenderQueueModifier_ForArtist::shareID, kContent)
        .Field("currentID", &RenderQueueModifier_ForArtist::currentID, kContent);
    // Names such as autoGapOder and isEditoring are registered exactly as spelled. Changing a
    // string changes the field's registered name even when its member pointer stays the same, so
    // content that uses the present name would no longer match.
    registry.Class<RenderQueueAutoSort, Component>("RenderQueueAutoSort", kContent)
        .Field("startQueue", &RenderQueueAutoSort::startQueue, kContent)
        .Field("gap", &RenderQueueAutoSort::gap, kContent)
        .Field("selectedIndex", &RenderQueueAutoSort::selectedIndex, kContent)
        .Field("queueOrder", &RenderQueueAutoSort::queueOrder, kContent)
        .Field("autoGapOder", &RenderQueueAutoSort::autoGapOder, kContent)
        .Field("isEditoring", &RenderQueueAutoSort::isEditoring, kContent)
        .Field("state", &RenderQueueAutoSort::state, kContent)
        .Field("isGroup", &RenderQueueAutoSort::isGroup, kContent)
        .Field("isSearched", &RenderQueueAutoSort::isSearched, kContent)
        .Field("width", &RenderQueueAutoSort::width, kContent)
        .Field("ratio", &RenderQueueAutoSort::ratio, kContent);
}

}  // namespace

// The five calls could run in another order, since each enum and base class registered here is
// used within the function that registers it. A group added above takes effect only once it is
// called from here.
void BindArtistComponents(Registry& registry) {
    DeclareSteadyMotion(registry);
    DeclareCurveOscillators(registry);
    DeclareVibrators(registry);
    DeclareAnimators(registry);
    DeclareRenderQueues(registry);
}

}  // namespace Framework
