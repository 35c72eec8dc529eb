/*
 * Registers the animation types with the binding registry under their "Engine." names, and tells
 * the asset decoders how to build clips and controllers from JSON. Each Declare function covers
 * one group of types, with a base class registered ahead of the classes derived from it here.
 * BindAnimation runs these groups and then hooks up Decode, which creates an asset, has its fields
 * filled and calls its Finish.
 */
#include "platform/animation/bindings.h"

#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/curve_animation.h"
#include "platform/animation/simple_animation.h"
#include "platform/animation/uv_animation.h"
#include "platform/assets/asset_decoders.h"
#include "platform/binding/registry.h"

namespace Engine {
namespace {

// The quoted names are what content and scripts refer to. They are independent of the C++ names,
// so a member can be renamed freely, but a changed string breaks whatever uses the old one.
void DeclareClips(Registry& registry) {
    registry.Class<AnimationEvent>("Engine.AnimationEvent")
        .Field("functionName", &AnimationEvent::functionName, kScriptsAndContent)
        .Field("time", &AnimationEvent::time, kScriptsAndContent)
        .Field("stringParameter", &AnimationEvent::stringParameter, kScriptsAndContent)
        .Field("floatParameter", &AnimationEvent::floatParameter, kScriptsAndContent)
        .Field("intParameter", &AnimationEvent::intParameter, kScriptsAndContent)
        .Field("objectParameter", &AnimationEvent::objectParameter, kScriptsAndContent);
    registry.Enum<Interpolation>(
        "Engine.Interpolation",
        {{"Linear", Interpolation::Linear}, {"Smooth", Interpolation::Smooth}, {"Step", Interpolation::Step}},
        kContent);
    // `keys` goes through a getter and a setter instead of a member pointer, so AnimationTrack
    // handles each assignment itself.
    registry.Class<AnimationTrack>("Engine.AnimationTrack", kContent)
        .Field("path", &AnimationTrack::path, kContent)
        .Field("component", &AnimationTrack::component, kContent)
        .Field("property", &AnimationTrack::property, kContent)
        .Field("interpolation", &AnimationTrack::interpolation, kContent)
        .Property("keys", &AnimationTrack::Keys, &AnimationTrack::SetKeys, kContent);
    // "tracksOf" lets content take over the tracks of another clip. Its setter assigns them to
    // this clip, and its getter returns an empty handle, as the source is not remembered. Where
    // both "tracks" and "tracksOf" are set, the later assignment replaces the earlier. The members
    // that appear a second time as ReadOnly are offered there without a setter.
    registry.Class<AnimationClip, Object>("Engine.AnimationClip")
        .Field("length", &AnimationClip::length, kContent)
        .Field("frameRate", &AnimationClip::frameRate, kContent)
        .Field("loop", &AnimationClip::loop, kContent)
        .Field("tracks", &AnimationClip::tracks, kContent)
        .Property(
            "tracksOf", [](AnimationClip&) { return Handle<AnimationClip>(); },
            [](AnimationClip& self, AnimationClip& other) { self.tracks = other.tracks; }, kContent)
        .Field("rootMotion", &AnimationClip::rootMotion, kContent)
        .Field("events", &AnimationClip::events, kContent)
        .ReadOnly("length", &AnimationClip::length)
        .ReadOnly("frameRate", &AnimationClip::frameRate)
        .ReadOnly("loop", &AnimationClip::loop)
        .ReadOnly("events", &AnimationClip::events);
}

/// A field of the outermost state machine, which content writes beside the controller's parameters.
template <class Member>
auto MachineField(std::string_view name, Member AnimatorState::*field) {
    // The result is a callable for With, so that lists of different types fit into one chain of
    // calls. It captures by value because the arguments are gone once MachineField returns. `name`
    // is only a view, so its text must outlive the callable; the callers pass string literals.
    return [=](ClassBuilder<AnimatorController>& controller) {
        // The getter's return type is deduced without a reference, so reading yields a copy, and
        // changing that copy leaves the machine as it was. Only the setter changes it.
        controller.Property(
            name, [field](AnimatorController& self) { return self.machine.*field; },
            [field](AnimatorController& self, Member value) { self.machine.*field = std::move(value); }, kContent);
    };
}

void DeclareControllers(Registry& registry) {
    registry.Class<StateBehaviour>("Engine.StateBehaviour", kContent);
    registry.Enum<ParameterKind>("Engine.ParameterKind",
                                 {{"Float", ParameterKind::Float},
                                  {"Int", ParameterKind::Int},
                                  {"Bool", ParameterKind::Bool},
                                  {"Trigger", ParameterKind::Trigger}},
                                 kContent);
    // One number serves all four kinds; Animator::GetBool takes any value other than 0 as true.
    registry.Class<AnimatorParameter>("Engine.AnimatorParameter", kContent)
        .Field("name", &AnimatorParameter::name, kContent)
        .Field("kind", &AnimatorParameter::kind, kContent)
        .Field("value", &AnimatorParameter::value, kContent);
    // Leaving out `exitTime` is not the same as 0: AnimatorController::Resolve refuses a
    // transition that has neither an exit time nor a condition, but accepts an exit time of 0
    // alone.
    registry.Class<AnimatorTransition>("Engine.AnimatorTransition", kContent)
        .Field("to", &AnimatorTransition::to, kContent)
        .Field("when", &AnimatorTransition::when, kContent)
        .Field("exitTime", &AnimatorTransition::exitTime, kContent)
        .Field("duration", &AnimatorTransition::duration, kContent);
    // `states` holds elements of the very type being registered, which is how content nests one
    // machine in another.
    registry.Class<AnimatorState>("Engine.AnimatorState", kContent)
        .Field("name", &AnimatorState::name, kContent)
        .Field("clip", &AnimatorState::clip, kContent)
        .Field("speed", &AnimatorState::speed, kContent)
        .Field("behaviours", &AnimatorState::behaviours, kContent)
        .Field("transitions", &AnimatorState::transitions, kContent)
        .Field("states", &AnimatorState::states, kContent);
    // The machine's lists stand on the controller itself, and its name, clip and speed are not
    // offered. A controller read from content therefore has an unnamed outermost machine, which is
    // why Finish calls node 0 "the controller" in its messages.
    registry.Class<AnimatorController, Object>("Engine.AnimatorController")
        .Field("parameters", &AnimatorController::parameters, kContent)
        .With(MachineField("behaviours", &AnimatorState::behaviours))
        .With(MachineField("transitions", &AnimatorState::transitions))
        .With(MachineField("states", &AnimatorState::states))
        .ReadOnly("clips", &AnimatorController::Clips);
}

/// Key is a parameter's name or its id.
template <class Key>
void DeclareParameters(ClassBuilder<Animator>& animator) {
    // Instantiated once for names and once for ids, so each method is registered in two forms.
    // Either key converts to ParameterKey; a name is hashed at each call, which a caller avoids by
    // keeping the result of IdOf.
    animator.Method("GetFloat", [](Animator& self, Key key) { return self.GetFloat(key); })
        .Method("GetInteger", [](Animator& self, Key key) { return self.GetInteger(key); })
        .Method("GetBool", [](Animator& self, Key key) { return self.GetBool(key); })
        .Method("SetFloat", [](Animator& self, Key key, float value) { self.SetFloat(key, value); })
        .Method("SetInteger", [](Animator& self, Key key, int value) { self.SetInteger(key, value); })
        .Method("SetBool", [](Animator& self, Key key, bool value) { self.SetBool(key, value); })
        .Method("SetTrigger", [](Animator& self, Key key) { self.SetTrigger(key); })
        .Method("ResetTrigger", [](Animator& self, Key key) { self.ResetTrigger(key); });
}

void DeclarePlayers(Registry& registry) {
    registry.Class<AnimatorStateInfo>("Engine.AnimatorStateInfo")
        .ReadOnly("name", &AnimatorStateInfo::name)
        .ReadOnly("normalizedTime", &AnimatorStateInfo::normalizedTime)
        .ReadOnly("length", &AnimatorStateInfo::length)
        .ReadOnly("loop", &AnimatorStateInfo::loop);
    registry.Class<AnimationPlayer, Component>("Engine.AnimationPlayer")
        .Field("speed", &AnimationPlayer::speed, kScriptsAndContent)
        .Method("Advance", &AnimationPlayer::Advance);
    // A pointer to a member function does not carry its default arguments, so Defaults repeats the
    // 0 that `normalizedTime` has in the header. The two must be kept equal. CrossFade's `seconds`
    // has no default in either place.
    registry.Class<Animator, AnimationPlayer>("Engine.Animator")
        .Property("controller", &Animator::Controller, &Animator::SetController, kScriptsAndContent)
        .Field("applyRootMotion", &Animator::applyRootMotion, kScriptsAndContent)
        .Static("IdOf", &Animator::IdOf)
        .With(DeclareParameters<std::string_view>)
        .With(DeclareParameters<int>)
        .Method("Play", &Animator::Play, Defaults(0.0f))
        .Method("CrossFade", &Animator::CrossFade, Defaults(0.0f))
        .ReadOnly("currentState", &Animator::CurrentState)
        .ReadOnly("isInTransition", &Animator::IsInTransition)
        .ReadOnly("currentClip", &Animator::CurrentClip)
        .ReadOnly("enteringClip", &Animator::EnteringClip)
        .ReadOnly("deltaPosition", &Animator::DeltaPosition);
    // The lambda for "Play" joins two C++ overloads in one method with an optional name. An empty
    // string still counts as a name and is looked up; only a missing one selects the overload
    // without arguments.
    registry.Class<SimpleAnimation, AnimationPlayer>("Engine.SimpleAnimation")
        .Field("clip", &SimpleAnimation::clip, kScriptsAndContent)
        .LiveField("clips", &SimpleAnimation::clips, kScriptsAndContent)
        .Field("playAutomatically", &SimpleAnimation::playAutomatically, kScriptsAndContent)
        .Method("Play", [](SimpleAnimation& self,
                           std::optional<std::string> name) { return name ? self.Play(*name) : self.Play(); })
        .Method("Stop", &SimpleAnimation::Stop)
        .ReadOnly("isPlaying", &SimpleAnimation::IsPlaying);
}

void DeclareEffectAnimations(Registry& registry) {
    // The shared timing members are registered on the base only; the classes below name it as
    // their base and add just what their own effect needs.
    registry.Class<EffectAnimation, Component>("Engine.EffectAnimation")
        .Field("curve", &EffectAnimation::curve, kScriptsAndContent)
        .Field("duration", &EffectAnimation::duration, kScriptsAndContent)
        .Field("delay", &EffectAnimation::delay, kScriptsAndContent)
        .Field("loop", &EffectAnimation::loop, kScriptsAndContent)
        .Method("Restart", &EffectAnimation::Restart);
    registry.Class<CurveAnimation, EffectAnimation>("Engine.CurveAnimation")
        .Field("offset", &CurveAnimation::offset, kScriptsAndContent)
        .Field("angles", &CurveAnimation::angles, kScriptsAndContent)
        .Field("scale", &CurveAnimation::scale, kScriptsAndContent);
    registry.Class<UvAnimation, EffectAnimation>("Engine.UvAnimation")
        .Field("offset", &UvAnimation::offset, kScriptsAndContent);
}

template <class Asset>
Object& Decode(AssetInput& file) {
    // The asset exists before its fields are read, so each failure from here on has to dispose of
    // it.
    Asset& asset = Create<Asset>();
    try {
        ReadFields(file.Json(), ToValue(asset), file.Resolver());
        // Must follow the reading of all fields: a controller's Finish resolves names across its
        // parameters and states, which may stand in any order in the file.
        asset.Finish();
    } catch (const std::exception&) {
        // Reached when reading or Finish throws. The half-filled asset is destroyed at once, and
        // the bare `throw` passes on the original exception with its type intact.
        DestroyImmediate(&asset);
        throw;
    }
    return asset;
}

}  // namespace

void BindAnimation(Registry& registry) {
    DeclareClips(registry);
    DeclareControllers(registry);
    DeclarePlayers(registry);
    DeclareEffectAnimations(registry);
    // The file extension selects the instantiation of Decode, and with it the type of asset that
    // is created.
    AssetDecoders::Get().AddJson<AnimationClip>({".anim"}, Decode<AnimationClip>);
    AssetDecoders::Get().AddJson<AnimatorController>({".controller"}, Decode<AnimatorController>);
}

}  // namespace Engine
