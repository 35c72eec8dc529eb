/*
 * Registers the gradient, particle and ribbon classes under the names that scripts use, with their
 * fields, properties and methods. BindParticles is the entry point; it declares the gradient types
 * and the particle classes itself and leaves the line and trail renderers to DeclareRibbons, which
 * shares their common look through DeclareStyle.
 */
#include "platform/particles/bindings.h"

#include "platform/binding/registry.h"
#include "platform/particles/particle_renderers.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/ribbon_renderers.h"

namespace Engine {

namespace {

// The two ribbon classes are declared with the same three fields, so a field added here reaches
// both and must exist under that name in each.
template <class Ribbon>
void DeclareStyle(ClassBuilder<Ribbon>& ribbon) {
    ribbon.Field("startWidth", &Ribbon::startWidth, kScriptsAndContent)
        .Field("endWidth", &Ribbon::endWidth, kScriptsAndContent)
        .Field("colorGradient", &Ribbon::colorGradient, kScriptsAndContent);
}

void DeclareRibbons(Registry& registry) {
    // `positions` goes through its getter and setter, whereas `useWorldSpace` is bound straight to
    // the member.
    registry.Class<LineRenderer, Renderer>("Engine.LineRenderer")
        .With(DeclareStyle<LineRenderer>)
        .Property("positions", &LineRenderer::Positions, &LineRenderer::SetPositions, kScriptsAndContent)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace, kScriptsAndContent);
    // `pointCount` has a getter alone, so scripts can read how long the trail is but change it
    // only through the other members, such as Clear.
    registry.Class<TrailRenderer, Renderer>("Engine.TrailRenderer")
        .With(DeclareStyle<TrailRenderer>)
        .Field("time", &TrailRenderer::time, kScriptsAndContent)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance, kScriptsAndContent)
        .Field("emitting", &TrailRenderer::emitting, kScriptsAndContent)
        .ReadOnly("pointCount", &TrailRenderer::PointCount)
        .Method("Clear", &TrailRenderer::Clear);
}

}  // namespace

void BindParticles(Registry& registry) {
    registry.Class<ColorKey>("Engine.ColorKey")
        .Constructor<float, Color>()
        .Field("time", &ColorKey::time, kScriptsAndContent)
        .Field("color", &ColorKey::color, kScriptsAndContent);
    // The keys are a property rather than a field, so a new list passes through SetKeys as a
    // whole.
    registry.Class<Gradient>("Engine.Gradient")
        .Constructor<std::vector<ColorKey>>()
        .Property("keys", &Gradient::Keys, &Gradient::SetKeys, kScriptsAndContent)
        .Method("Evaluate", &Gradient::Evaluate);

    // The settings are members inherited from ParticleSettings, so a setting added there needs its
    // own line here to be reachable. `time` is bound with kScripts alone, unlike the settings: it
    // is running state, which Play resets and Emit advances. Defaults(true) repeats the default of
    // `withChildren` in the class declaration, because a pointer to a member function doesn't
    // carry default arguments; the two must be changed together.
    registry.Class<ParticleSystem, Component>("Engine.ParticleSystem")
        .Field("duration", &ParticleSystem::duration, kScriptsAndContent)
        .Field("loop", &ParticleSystem::loop, kScriptsAndContent)
        .Field("playOnAwake", &ParticleSystem::playOnAwake, kScriptsAndContent)
        .Field("startDelay", &ParticleSystem::startDelay, kScriptsAndContent)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed, kScriptsAndContent)
        .Field("emissionRate", &ParticleSystem::emissionRate, kScriptsAndContent)
        .Field("burstCount", &ParticleSystem::burstCount, kScriptsAndContent)
        .Field("maxParticles", &ParticleSystem::maxParticles, kScriptsAndContent)
        .Field("coneAngle", &ParticleSystem::coneAngle, kScriptsAndContent)
        .Field("radius", &ParticleSystem::radius, kScriptsAndContent)
        .Field("startLifetime", &ParticleSystem::startLifetime, kScriptsAndContent)
        .Field("startSpeed", &ParticleSystem::startSpeed, kScriptsAndContent)
        .Field("startSize", &ParticleSystem::startSize, kScriptsAndContent)
        .Field("startColor", &ParticleSystem::startColor, kScriptsAndContent)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime, kScriptsAndContent)
        .Field("acceleration", &ParticleSystem::acceleration, kScriptsAndContent)
        .Field("time", &ParticleSystem::time, kScripts)
        .ReadOnly("isPlaying", &ParticleSystem::IsPlaying)
        .ReadOnly("isPaused", &ParticleSystem::IsPaused)
        .ReadOnly("particleCount", &ParticleSystem::ParticleCount)
        .Method("Play", &ParticleSystem::Play, Defaults(true))
        .Method("Pause", &ParticleSystem::Pause, Defaults(true))
        .Method("Stop", &ParticleSystem::Stop, Defaults(true))
        .Method("Clear", &ParticleSystem::Clear, Defaults(true));
    // Named with Renderer as its base, although the C++ class derives from it by way of
    // GeneratedRenderer. Neither this class nor UiParticles adds members of its own: what they
    // draw is set on the ParticleSystem.
    registry.Class<ParticleRenderer, Renderer>("Engine.ParticleRenderer");
    registry.Class<UiParticles, Graphic>("Engine.UiParticles");
    DeclareRibbons(registry);
}

}  // namespace Engine
